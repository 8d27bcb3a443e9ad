#include "soak_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/dispatch.h"
#include "platform/qt/qt_form_view.h"
#include "platform/trace/forwarding.h"
#include "process_memory.h"
#include "soak_disc.h"
#include "startup/program.h"

namespace pennon::test {
namespace {

// Passes every sound on to the device and counts them by file name.
class CountingSound final : public ForwardingSound {
 public:
  explicit CountingSound(Sound& device) : ForwardingSound(device) {}
  void PlaySoundFile(const std::string& file, int flags) override {
    ++played[file];
    ForwardingSound::PlaySoundFile(file, flags);
  }
  std::map<std::string, long> played;
};

// Answers every message box with its OK button as soon as it is shown.
class BoxAnswerer final : public QObject {
 public:
  long answered = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box && event->type() == QEvent::Show) {
      QTimer::singleShot(0, box, [this, box] {
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
          ++answered;
          ok->click();
        }
      });
    }
    return false;
  }
};

std::string ButtonName(int n) {
  return "cmdBut" + std::to_string(n);
}

// The pointer and the clicks on the menu window, found again after every reload.
class Pointer {
 public:
  explicit Pointer(QtFormView& form) : form_(form) {}

  // Moves to a point of the background below the buttons, `shift` pixels to the right.
  void ToBackground(int shift) {
    QWidget* window = Window();
    QTest::mouseMove(window->windowHandle(), QPoint(5 + shift % 40, window->height() - 5));
  }
  // Moves onto the button, `shift` pixels right and down of its centre.
  void ToButton(int n, int shift) {
    QTest::mouseMove(Window()->windowHandle(), Centre(n) + QPoint(shift, shift));
  }
  void Click(int n) { QTest::mouseClick(Window()->windowHandle(), Qt::LeftButton, {}, Centre(n)); }

 private:
  QWidget* Window() {
    QWidget* window = form_.Window();
    if (!window) throw std::runtime_error("the menu window is gone");
    if (!window->isVisible() || !QTest::qWaitForWindowExposed(window)) {
      throw std::runtime_error("the menu window is not on the screen");
    }
    return window;
  }
  QPoint Centre(int n) {
    const QWidget* label = form_.ControlWidget(ButtonName(n));
    return label->mapTo(Window(), label->rect().center());
  }

  QtFormView& form_;
};

}  // namespace

MemorySample SampleMemory() {
  return {ResidentBytes(), PeakResidentBytes()};
}

SoakResult RunSoak(const Platform& platform, const SoakPlan& plan,
                   const std::function<void(const SoakCounts&, const MemorySample&)>& progress) {
  CountingSound sound(platform.sound);
  Program program(Platform{platform.ui, platform.runTime, platform.shell, sound, platform.mci});
  BoxAnswerer answerer;
  qApp->installEventFilter(&answerer);
  Dispatch(platform.runTime, [&] { program.Main(); });
  auto* form = &QtFormView::Of(program.autoMain().form());
  if (!form->Window()) throw std::runtime_error("the menu window did not open");
  Pointer pointer(*form);

  // A visit to the button `n`: from the background onto the button, then a little on it.
  SoakCounts counts;
  auto visit = [&](int n, long step) {
    pointer.ToBackground(static_cast<int>(step % 40));
    pointer.ToButton(n, 0);
    pointer.ToButton(n, static_cast<int>(step % 5) - 2);
    counts.moves += 3;
    ++counts.visits;
  };
  auto click = [&](int n) {
    pointer.Click(n);
    ++counts.clicks;
    if (n == kSoakReloadButton) ++counts.reloadClicks;
  };

  // Warm-up: every button visited and clicked once, so that every path has run before measuring.
  for (int n = 1; n <= kSoakButtons; ++n) {
    visit(n, n);
    click(n);
  }
  const long sounds = sound.played["over.wav"], clickSounds = sound.played["click.wav"];
  const long loads = sound.played["welcome.wav"];
  const long boxes = answerer.answered;
  counts = {};
  QApplication::processEvents();
  SoakResult result;
  result.start = SampleMemory();
  progress(counts, result.start);

  for (long step = 0; counts.moves + 3 <= plan.moves; ++step) {
    const int n = static_cast<int>(step % kSoakButtons) + 1;
    visit(n, step);
    // The clicks spread evenly over the visits.
    if (counts.clicks * (plan.moves / 3) < (step + 1) * plan.clicks) click(n);
    if ((step + 1) % 5000 == 0) progress(counts, SampleMemory());
  }
  while (counts.moves < plan.moves) pointer.ToBackground(static_cast<int>(counts.moves++));
  counts.overSounds = sound.played["over.wav"] - sounds;
  counts.clickSounds = sound.played["click.wav"] - clickSounds;
  counts.boxesAnswered = answerer.answered - boxes;
  counts.reloads = sound.played["welcome.wav"] - loads;
  QApplication::processEvents();
  result.end = SampleMemory();
  result.counts = counts;
  progress(counts, result.end);
  qApp->removeEventFilter(&answerer);
  program.autoMain().form().Unload();
  QApplication::processEvents();
  return result;
}

}  // namespace pennon::test
