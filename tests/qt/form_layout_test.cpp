// A window built from a design table: geometry in pixels, fonts, colours, texts, menus, flags.
#include <QFontInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTextDocument>
#include <QToolTip>
#include <stdexcept>

#include "literal_texts.h"
#include "qt_test_support.h"

namespace pennon::testing {
namespace {

// Both menus start hidden, so a window made from this has no bar until a test shows one. The
// controls are reached by name, except that the tool tip test counts on cmdBut1 being at index 1.
FormDesign MenuWindowDesign() {
  FormDesign design;
  design.name = "Main";
  design.caption = "Main window";
  design.width = 9000;
  design.height = 6000;
  design.maxButton = false;
  design.controls = {
      LabelDesign("title", 0, 120, 8895, 615, "", {"Arial", 27.75}),
      LabelDesign("cmdBut1", 360, 960, 3735, 495, "Command Button #1", {"Arial", 20.25}),
      LabelDesign("verLbl1", 240, 5640, 3495, 255, "v", {"Tahoma", 8.25, true}),
  };
  design.menus = {{"File", "&File", false, {{"Command1", "Command1"}, {}, {"Exit", "E&xit"}}},
                  {"Help", "&Help", false, {{"About", "About"}}}};
  return design;
}

// The cast is unchecked, so the name must be that of a label.
QLabel* LabelOf(Form& form, std::string_view name) {
  return static_cast<QLabel*>(QtFormView::Of(form).ControlWidget(name));
}

// Dark pixels of a widget as drawn: a measure of how much text it shows.
int DarkPixels(QWidget* widget) {
  // Draws the widget into a picture and counts the pixels with a grey value in the lower half of 0
  // to 255. That suits dark text on a light ground.
  const QImage image = widget->grab().toImage();
  int dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
  }
  return dark;
}

// The text the tool tip of `widget` shows once the pointer rests on it. Qt's tip is a label in
// its automatic format, which shows a text that Qt takes for markup as the document it makes.
std::string ShownToolTip(QWidget* widget) {
  // Sends the event that Qt would send once the pointer has rested, so no test has to wait. The
  // point is given both in the widget and on the screen.
  QHelpEvent rest(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(widget, &rest);
  // The tip is a top-level window of Qt's own, known by its object name. Ones not visible are
  // passed over, since a tip shown earlier may still exist.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* tip = qobject_cast<QLabel*>(window);
    if (tip == nullptr || window->objectName() != "qtooltip_label" || !tip->isVisible()) continue;
    EXPECT_EQ(tip->textFormat(), Qt::AutoText);
    // Follows the choice the label makes in automatic format. A text that doesn't look like markup
    // is shown as it stands; any other goes through a document, which gives the characters a user
    // would see.
    if (!Qt::mightBeRichText(tip->text())) return tip->text().toStdString();
    QTextDocument document;
    document.setHtml(tip->text());
    return document.toPlainText().toStdString();
  }
  // Marks the test as failed but lets it go on, so the caller gets an empty string to compare.
  ADD_FAILURE() << "no tool tip is shown";
  return {};
}

class FormLayoutTest : public QtFixture {};

TEST_F(FormLayoutTest, ControlsArePlacedInPixelsAt96Dpi) {
  // The menu window's own labels are checked where the program builds it; here the rule: 15
  // twips to the pixel, each measure rounded to the nearest pixel.
  FormDesign design = MenuWindowDesign();
  // Values picked to round both ways: 7 / 15 = 0.47 gives 0, 8 / 15 = 0.53 gives 1, 1507 / 15 =
  // 100.47 gives 100, and 23 / 15 = 1.53 gives 2.
  design.controls.push_back(LabelDesign("odd", 7, 8, 1507, 23, "", {}));
  auto form = MakeForm(design);
  form->ShowModeless();
  struct Case {
    const char* control;
    QRect pixels;
  };
  for (const Case& c : {Case{"verLbl1", {16, 376, 233, 17}}, Case{"odd", {0, 1, 100, 2}}}) {
    EXPECT_EQ(QtFormView::Of(*form).ControlWidget(c.control)->geometry(), c.pixels) << c.control;
  }
  // The outer 600 x 400 pixels lose the frame: 6 pixels across, 29 down.
  EXPECT_EQ(QtFormView::Of(*form).Window()->size(), QSize(594, 371));
  // The form's Width is the outer one: 594 pixels and the frame's 6 make 600, times 15 is 9000.
  EXPECT_EQ(form->GetNumber("", Prop::Width), 9000);
  EXPECT_EQ(form->GetNumber("odd", Prop::Left), 7) << "the design's twips are kept as written";
}

TEST_F(FormLayoutTest, ScaleModePixelsReadsAndWritesControlsInPixels) {
  auto form = MakeForm(MenuWindowDesign());
  form->ShowModeless();
  form->SetNumber("", Prop::ScaleMode, kScalePixels);
  // 360 twips / 15 = 24 pixels.
  EXPECT_EQ(form->GetNumber("cmdBut1", Prop::Left), 24);
  form->SetNumber("cmdBut1", Prop::Width, 100);
  EXPECT_EQ(QtFormView::Of(*form).ControlWidget("cmdBut1")->width(), 100);
  EXPECT_EQ(form->GetNumber("", Prop::Width), 9000);  // the window's own size stays in twips
  form->SetNumber("", Prop::ScaleMode, kScaleTwips);
  // The 100 pixels written above read back as 100 * 15 = 1500 twips, so changing the scale mode
  // converts what is read and leaves the control alone.
  EXPECT_EQ(form->GetNumber("cmdBut1", Prop::Width), 1500);
}

TEST_F(FormLayoutTest, FontsResolveToInstalledFacesAtFractionalSizes) {
  auto form = MakeForm(MenuWindowDesign());
  form->ShowModeless();
  const QFont font = LabelOf(*form, "cmdBut1")->font();
  // QFontInfo tells the face really used, where the font itself would just repeat the name asked
  // for. The test therefore needs the Liberation fonts on the machine.
  EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
  EXPECT_DOUBLE_EQ(font.pointSizeF(), 20.25);
  EXPECT_TRUE(LabelOf(*form, "verLbl1")->font().bold());
  form->SetText("cmdBut1", Prop::FontName, "Times New Roman");
  form->SetNumber("cmdBut1", Prop::FontSize, 11.25);
  EXPECT_EQ(QFontInfo(LabelOf(*form, "cmdBut1")->font()).family(), "Liberation Serif");
  EXPECT_DOUBLE_EQ(LabelOf(*form, "cmdBut1")->font().pointSizeF(), 11.25);
  // The property keeps the name that was written, not that of the face standing in for it. Code
  // that reads a font name back and writes it elsewhere depends on this.
  EXPECT_EQ(PropText(form->Get("cmdBut1", Prop::FontName)), "Times New Roman");
}

TEST_F(FormLayoutTest, ColoursConvertFromBgrOrder) {
  auto form = MakeForm(MenuWindowDesign());
  form->ShowModeless();
  // A colour never set reads as the system's text colour, written as a system colour.
  EXPECT_EQ(form->GetNumber("cmdBut1", Prop::ForeColor), 0x80000012);
  // With no colour set, the label must use what Qt's palette gives such a widget, not a fixed
  // black.
  EXPECT_EQ(LabelOf(*form, "cmdBut1")->palette().color(QPalette::WindowText),
            QApplication::palette(LabelOf(*form, "title")).color(QPalette::WindowText));
  struct Case {
    Colour colour;
    QColor expected;
  };
  // The low byte is red and the high one blue: 255 is pure red, 16711680 is 0xFF0000 and so pure
  // blue, and 0x00336699 has red 0x99, green 0x66 and blue 0x33.
  for (const Case& c : {Case{255, QColor(255, 0, 0)}, Case{16711680, QColor(0, 0, 255)},
                        Case{0x00336699, QColor(0x99, 0x66, 0x33)}}) {
    form->SetForeColor("cmdBut1", c.colour);
    EXPECT_EQ(LabelOf(*form, "cmdBut1")->palette().color(QPalette::WindowText), c.expected);
    // Reading gives back the number as written, in the same byte order, so the conversion stays
    // between the model and the widget.
    EXPECT_EQ(form->GetNumber("cmdBut1", Prop::ForeColor), c.colour);
  }
}

TEST_F(FormLayoutTest, LabelPropertiesReachTheWidget) {
  auto form = MakeForm(MenuWindowDesign());
  form->ShowModeless();
  QLabel* label = LabelOf(*form, "cmdBut1");
  form->SetUnderline("cmdBut1", true);
  EXPECT_TRUE(label->font().underline());
  form->SetText("cmdBut1", Prop::ToolTipText, "Installs it");
  EXPECT_EQ(label->toolTip(), "Installs it");
  form->SetBool("cmdBut1", Prop::Visible, false);
  // isHidden tells whether the widget itself was hidden, whatever the state of its window.
  EXPECT_TRUE(label->isHidden());
  EXPECT_FALSE(form->GetBool("cmdBut1", Prop::Visible));
  EXPECT_TRUE(form->GetBool("title", Prop::Visible));
  // 2 centres the text and 1 puts it to the right; the top alignment stays with both.
  form->SetNumber("title", Prop::Alignment, 2);
  EXPECT_EQ(LabelOf(*form, "title")->alignment(), Qt::AlignHCenter | Qt::AlignTop);
  form->SetNumber("title", Prop::Alignment, 1);
  EXPECT_EQ(LabelOf(*form, "title")->alignment(), Qt::AlignRight | Qt::AlignTop);
  // A value out of range is a RuntimeError, unlike an unknown name or property, which is a
  // std::logic_error.
  EXPECT_THROW(form->SetNumber("title", Prop::Alignment, 3), RuntimeError);
  form->SetText("cmdBut1", Prop::Tag, "setup.exe");
  EXPECT_EQ(PropText(form->Get("cmdBut1", Prop::Tag)), "setup.exe");
}

TEST_F(FormLayoutTest, CaptionsAreShownAsPlainText) {
  auto form = MakeForm(MenuWindowDesign());
  ShowAndExpose(*form);
  form->SetText("cmdBut1", Prop::Caption, "x");
  // The measure for the check at the end. Taken as markup, the second caption would show a single
  // bold x with about this many dark pixels; as plain text it shows eight characters. The factor
  // of 4 leaves room for thin ones such as the slash.
  const int oneLetter = DarkPixels(LabelOf(*form, "cmdBut1"));
  form->SetText("cmdBut1", Prop::Caption, "<b>x</b>");
  EXPECT_EQ(PropText(form->Get("cmdBut1", Prop::Caption)), "<b>x</b>");
  EXPECT_EQ(LabelOf(*form, "cmdBut1")->textFormat(), Qt::PlainText);
  EXPECT_EQ(LabelOf(*form, "cmdBut1")->text().toStdString(), "<b>x</b>");
  EXPECT_GT(DarkPixels(LabelOf(*form, "cmdBut1")), 4 * oneLetter);  // all eight characters
}

TEST_F(FormLayoutTest, ToolTipsAreShownAsPlainText) {
  for (const char* text : test::kLiteralTexts) {
    SCOPED_TRACE(text);
    FormDesign design = MenuWindowDesign();
    // The two labels take different ways to the widget, one when the window is built and one
    // through SetText, and both have to keep markup from being read as such.
    design.controls[1].toolTip = text;  // cmdBut1's from the design, verLbl1's written later
    auto form = MakeForm(design);
    ShowAndExpose(*form);
    form->SetText("verLbl1", Prop::ToolTipText, text);
    for (const char* control : {"cmdBut1", "verLbl1"}) {
      // The property must hold the text as written, while the next check looks at what the user
      // sees. Any escaping done for Qt must not leak into the former.
      EXPECT_EQ(PropText(form->Get(control, Prop::ToolTipText)), text) << control;
      EXPECT_EQ(ShownToolTip(LabelOf(*form, control)), text) << control;
    }
  }
  // The tip is a window of its own and could outlast the form. Left open, it could be found by a
  // later search for a visible tip.
  QToolTip::hideText();
}

TEST_F(FormLayoutTest, MenuBarShowsWhileATopLevelMenuIsVisible) {
  auto form = MakeForm(MenuWindowDesign());
  form->ShowModeless();
  // The client area is the parent of the controls, and it is what moves and shrinks when the bar
  // appears.
  QWidget* client = QtFormView::Of(*form).ControlWidget("cmdBut1")->parentWidget();
  // No bar is made before a menu shows.
  EXPECT_EQ(QtFormView::Of(*form).Window()->findChild<QMenuBar*>(), nullptr);
  // Without a bar the client area fills the whole window, 594 x 371.
  EXPECT_EQ(client->geometry(), QRect(0, 0, 594, 371));

  form->SetBool("File", Prop::Visible, true);
  auto* bar = QtFormView::Of(*form).Window()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->isHidden());
  // Its menus in the design's order, with the hidden one's title kept out of sight.
  ASSERT_EQ(bar->actions().size(), 2);
  EXPECT_EQ(bar->actions()[0]->text(), "&File");
  // The action for Help exists from the start and is just invisible, so showing it later keeps its
  // place after File.
  EXPECT_FALSE(bar->actions()[1]->isVisible());
  const int barHeight = bar->height();
  EXPECT_GT(barHeight, 0);
  // The bar takes its height from the client area and the window keeps its size. With a bar of 21
  // pixels, say, the client area would start at y 21 and be 350 high.
  EXPECT_EQ(client->geometry(), QRect(0, barHeight, 594, 371 - barHeight));
  // Help is shown before File is hidden, so one menu stays visible throughout and the bar must
  // too. Hiding the last one hides the bar and gives the client area its full height back.
  form->SetBool("Help", Prop::Visible, true);
  form->SetBool("File", Prop::Visible, false);
  EXPECT_FALSE(bar->isHidden());
  form->SetBool("Help", Prop::Visible, false);
  EXPECT_TRUE(bar->isHidden());
  EXPECT_EQ(client->geometry(), QRect(0, 0, 594, 371));

  // Menu items are reached by name through the same calls as controls, although no widget of the
  // client area belongs to them.
  form->SetText("Command1", Prop::Caption, "Install");
  form->SetBool("Command1", Prop::Visible, false);
  EXPECT_EQ(PropText(form->Get("Command1", Prop::Caption)), "Install");
  EXPECT_FALSE(form->GetBool("Command1", Prop::Visible));
  // Hiding the menu and changing its item leave its own caption alone, with the & that marks the
  // access key.
  EXPECT_EQ(PropText(form->Get("File", Prop::Caption)), "&File");
}

TEST_F(FormLayoutTest, UnknownNamesAndPropertiesAreProgrammingFaults) {
  auto form = MakeForm(MenuWindowDesign());
  EXPECT_THROW(form->Get("", Prop::Caption), std::logic_error);  // not loaded
  form->ShowModeless();
  EXPECT_THROW(form->Get("cmdBut99", Prop::Caption), std::logic_error);
  // The name is known here but the property doesn't fit the target: a label has no window state,
  // the form no font name, and a menu no position.
  EXPECT_THROW(form->SetNumber("cmdBut1", Prop::WindowState, 2), std::logic_error);
  EXPECT_THROW(form->Get("", Prop::FontName), std::logic_error);
  EXPECT_THROW(form->Get("File", Prop::Left), std::logic_error);
}

TEST_F(FormLayoutTest, ClientSizeAndBorderStylesGiveTheClientArea) {
  struct Case {
    const char* what;
    BorderStyle border;
    bool clientSize;
    double width, height;
    QSize client;
    double outerWidth;
  };
  const Case cases[] = {
      {"outer size with frame", BorderStyle::FixedSingle, false, 9000, 6000, {594, 371}, 9000},
      {"client size", BorderStyle::FixedDialog, true, 5625, 3960, {375, 264}, 5625 + 90},
      {"no border", BorderStyle::None, false, 5985, 6000, {399, 400}, 5985},
  };
  for (const Case& c : cases) {
    FormDesign design;
    design.name = "W";
    design.border = c.border;
    design.clientSize = c.clientSize;
    design.width = c.width;
    design.height = c.height;
    auto form = MakeForm(design);
    form->ShowModeless();
    // Qt's size of a window leaves out the frame, so it can be compared with the client area
    // directly.
    EXPECT_EQ(QtFormView::Of(*form).Window()->size(), c.client) << c.what;
    EXPECT_EQ(form->GetNumber("", Prop::Width), c.outerWidth) << c.what;
  }
}

TEST_F(FormLayoutTest, DesignChoosesTheWindowFlags) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas below capture nothing. Each changes
    // one field of an otherwise equal design.
    void (*change)(FormDesign&);
    Qt::WindowFlags present, absent;
  };
  const Case cases[] = {
      {"fixed single without maximise", [](FormDesign& d) { d.maxButton = false; },
       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint, Qt::WindowMaximizeButtonHint},
      {"no control box",
       [](FormDesign& d) { d.controlBox = false; },
       {},
       Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint},
      {"no border",
       [](FormDesign& d) { d.border = BorderStyle::None; },
       Qt::FramelessWindowHint,
       {}},
      {"fixed dialog", [](FormDesign& d) { d.border = BorderStyle::FixedDialog; },
       Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint},
  };
  for (const Case& c : cases) {
    FormDesign design;
    design.name = "W";
    design.width = 3000;
    design.height = 3000;
    c.change(design);
    auto form = MakeForm(design);
    form->ShowModeless();
    const Qt::WindowFlags flags = QtFormView::Of(*form).Window()->windowFlags();
    // Each bit in `present` has to be set and none in `absent`. An empty set passes, which lets a
    // case check one side alone.
    EXPECT_EQ(flags & c.present, c.present) << c.what;
    EXPECT_EQ(flags & c.absent, Qt::WindowFlags()) << c.what;
    // Equal limits keep the user from resizing the window, whichever border is chosen.
    EXPECT_EQ(QtFormView::Of(*form).Window()->minimumSize(),
              QtFormView::Of(*form).Window()->maximumSize())
        << c.what;
  }
  FormDesign tool;
  tool.name = "Splash";
  // A window kept off the taskbar becomes a Qt tool window, the type checked below.
  tool.showInTaskbar = false;
  auto form = MakeForm(tool);
  form->ShowModeless();
  EXPECT_EQ(QtFormView::Of(*form).Window()->windowType(), Qt::Tool);
}

}  // namespace
}  // namespace pennon::testing
