#include "platform/qt/multimedia/qt_movie_player.h"

#include <gst/app/gstappsink.h>
#include <gst/video/video-info.h>

#include <QEventLoop>
#include <QTimer>
#include <string_view>
#include <utility>

#include "platform/mci_command.h"

namespace pennon {
namespace {

using namespace std::chrono_literals;

// A decoder that has not taken the file by then never will.
constexpr std::chrono::milliseconds kLoadLimit = 10s;
// A movie that has shown nothing new for this long after its expected end has stalled.
constexpr std::chrono::milliseconds kStallLimit = 5s;
constexpr std::chrono::milliseconds kTick = 250ms;

bool GStreamerStarted() {
  static const bool started = gst_init_check(nullptr, nullptr, nullptr);
  return started;
}

bool IsMsVideo1(const GstStructure* stream) {
  int version = 0, bits = 0;
  return gst_structure_has_name(stream, "video/x-msvideocodec") &&
         gst_structure_get_int(stream, "msvideoversion", &version) && version == 1 &&
         gst_structure_get_int(stream, "bpp", &bits) && bits == 16;
}

// An element of a chain by its name, with one of its pads as the chain's own.
void GhostPad(GstElement* chain, const char* element, const char* pad) {
  GstElement* end = gst_bin_get_by_name(GST_BIN(chain), element);
  GstPad* target = gst_element_get_static_pad(end, pad);
  gst_element_add_pad(chain, gst_ghost_pad_new(pad, target));
  gst_object_unref(target);
  gst_object_unref(end);
}

// A chain of elements from its description, whose first element is named "in" and last "out" (or
// "in" alone). Its ends' pads are named rather than found: the parser would also take the input
// of an element that a decodebin before it links to only later for the chain's own.
GstElement* Chain(const std::string& description, bool hasOut) {
  GError* error = nullptr;
  GstElement* chain = gst_parse_bin_from_description(description.c_str(), FALSE, &error);
  if (error) {
    g_error_free(error);
    if (chain) gst_object_unref(chain);
    return nullptr;
  }
  GhostPad(chain, "in", "sink");
  GhostPad(chain, hasOut ? "out" : "in", "src");
  return chain;
}

// The system's sound output, or, where there is none, a sink that keeps the movie's time so that
// the movie plays silently.
GstElement* SystemSoundSink() {
  GstElement* output = gst_element_factory_make("autoaudiosink", nullptr);
  if (output && gst_element_set_state(output, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE) {
    return output;
  }
  if (output) {
    gst_element_set_state(output, GST_STATE_NULL);
    gst_object_unref(output);
  }
  GstElement* silent = gst_element_factory_make("fakesink", nullptr);
  if (silent) g_object_set(silent, "sync", TRUE, nullptr);
  return silent;
}

}  // namespace

MoviePlayer::MoviePlayer(std::string hostPath, MovieHeader header,
                         std::function<void()> firstFrameShown)
    : hostPath_(std::move(hostPath)),
      header_(header),
      firstFrameShown_(std::move(firstFrameShown)) {}

MoviePlayer::~MoviePlayer() {
  delete surface_.data();
  if (pipeline_) {
    // Stopped, no thread of the pipeline runs any longer; what they queued goes with this object.
    gst_element_set_state(pipeline_, GST_STATE_NULL);
    GstBus* bus = gst_element_get_bus(pipeline_);
    gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
    gst_object_unref(bus);
    gst_object_unref(pipeline_);
  }
}

int MoviePlayer::Load() {
  if (!GStreamerStarted()) return kMciInvalidFile;
  GstElement* source = gst_element_factory_make("filesrc", nullptr);
  GstElement* demuxer = gst_element_factory_make("avidemux", nullptr);
  if (!source || !demuxer) {
    if (source) gst_object_unref(source);
    if (demuxer) gst_object_unref(demuxer);
    return kMciInvalidFile;
  }
  g_object_set(source, "location", hostPath_.c_str(), nullptr);
  pipeline_ = gst_pipeline_new(nullptr);
  gst_bin_add_many(GST_BIN(pipeline_), source, demuxer, nullptr);
  gst_element_link(source, demuxer);
  g_signal_connect(demuxer, "pad-added", G_CALLBACK(&MoviePlayer::OnStream), this);
  GstBus* bus = gst_element_get_bus(pipeline_);
  gst_bus_set_sync_handler(bus, &MoviePlayer::OnMessage, this, nullptr);
  gst_object_unref(bus);
  if (gst_element_set_state(pipeline_, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE) {
    failed_ = true;
  }
  return Wait(Phase::kLoading);
}

void MoviePlayer::SetSoundOn(bool on) {
  const std::lock_guard lock(mutex_);
  soundOn_ = on;
  if (volume_) g_object_set(volume_, "mute", !on, nullptr);
}

void MoviePlayer::ShowIn(QWidget* box) {
  delete surface_.data();
  if (!box) return;
  surface_ = new MovieSurface(box);
  ShowFrame();
}

std::optional<QSize> MoviePlayer::Size() const {
  if (!frame_.isNull()) return frame_.size();
  {
    const std::lock_guard lock(mutex_);
    if (!streamSize_.isEmpty()) return streamSize_;
  }
  return header_.frameSize;
}

int MoviePlayer::Play(bool wait) {
  if (failed_) return kMciInvalidFile;
  if (ended_) {
    // Played to its end before: from the start again.
    ended_ = false;
    gst_element_seek_simple(pipeline_, GST_FORMAT_TIME,
                            GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_KEY_UNIT), 0);
  }
  gst_element_set_state(pipeline_, GST_STATE_PLAYING);
  return wait ? Wait(Phase::kPlaying) : 0;
}

void MoviePlayer::Stop() {
  if (pipeline_) gst_element_set_state(pipeline_, GST_STATE_NULL);
  Finish(0);
}

// ---- GStreamer's threads: they hand what the window's thread needs over through its queue.

void MoviePlayer::OnStream(GstElement* /*demuxer*/, GstPad* pad, gpointer self) {
  static_cast<MoviePlayer*>(self)->LinkStream(pad);
}

// The first picture stream and the first sound stream get a branch each; the others are left
// unlinked, which the demultiplexer passes over.
void MoviePlayer::LinkStream(GstPad* pad) {
  GstCaps* caps = gst_pad_get_current_caps(pad);
  if (!caps) return;
  const GstStructure* stream = gst_caps_get_structure(caps, 0);
  const std::string_view type = gst_structure_get_name(stream);
  GstElement* branch = nullptr;
  GstElement* sink = nullptr;
  // Motion JPEG comes as image/jpeg.
  if ((type.starts_with("video/") || type.starts_with("image/")) && !hasPictures_) {
    branch = PictureBranch(stream, sink);
    hasPictures_ = branch != nullptr;
  } else if (type.starts_with("audio/") && !hasSound_) {
    branch = SoundBranch(stream, sink);
    hasSound_ = branch != nullptr;
  }
  gst_caps_unref(caps);
  if (!branch) return;
  gst_bin_add_many(GST_BIN(pipeline_), branch, sink, nullptr);
  gst_element_link(branch, sink);
  gst_element_sync_state_with_parent(sink);
  gst_element_sync_state_with_parent(branch);
  GstPad* input = gst_element_get_static_pad(branch, "sink");
  gst_pad_link(pad, input);
  gst_object_unref(input);
}

// Pictures larger than any screen are not drawn: their frames alone would take gigabytes.
GstElement* MoviePlayer::PictureBranch(const GstStructure* stream, GstElement*& sink) {
  int width = 0, height = 0;
  gst_structure_get_int(stream, "width", &width);
  gst_structure_get_int(stream, "height", &height);
  if (width > MsVideo1Decoder::kMaxSide || height > MsVideo1Decoder::kMaxSide) return nullptr;
  std::string description = "queue name=in";
  if (IsMsVideo1(stream)) decoder_ = MsVideo1Decoder::Create(width, height);
  if (!decoder_) {
    const bool raw = gst_structure_has_name(stream, "video/x-raw");
    description += std::string(raw ? "" : " ! decodebin") +
                   " ! videoconvert ! capsfilter name=out caps=video/x-raw,format=BGRx";
  }
  GstElement* branch = Chain(description, !decoder_);
  sink = branch ? gst_element_factory_make("appsink", nullptr) : nullptr;
  if (!sink) {
    if (branch) gst_object_unref(branch);
    return nullptr;
  }
  g_object_set(sink, "enable-last-sample", FALSE, nullptr);
  GstAppSinkCallbacks callbacks{};
  callbacks.new_preroll = [](GstAppSink* appSink, gpointer self) {
    return OnPreroll(GST_ELEMENT(appSink), self);
  };
  callbacks.new_sample = [](GstAppSink* appSink, gpointer self) {
    return OnSample(GST_ELEMENT(appSink), self);
  };
  gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, this, nullptr);
  const std::lock_guard lock(mutex_);
  streamSize_ = QSize(width, height);
  return branch;
}

GstElement* MoviePlayer::SoundBranch(const GstStructure* stream, GstElement*& sink) {
  const bool raw = gst_structure_has_name(stream, "audio/x-raw");
  GstElement* branch = Chain(std::string("queue name=in") + (raw ? "" : " ! decodebin") +
                                 " ! audioconvert ! audioresample ! volume name=out",
                             true);
  sink = branch ? SystemSoundSink() : nullptr;
  if (!sink) {
    if (branch) gst_object_unref(branch);
    return nullptr;
  }
  const std::lock_guard lock(mutex_);
  volume_ = gst_bin_get_by_name(GST_BIN(branch), "out");
  g_object_set(volume_, "mute", !soundOn_, nullptr);
  gst_object_unref(volume_);  // the branch holds it as long as the pipeline
  return branch;
}

GstBusSyncReply MoviePlayer::OnMessage(GstBus* /*bus*/, GstMessage* message, gpointer self) {
  auto* player = static_cast<MoviePlayer*>(self);
  const auto post = [player](auto what) {
    QMetaObject::invokeMethod(player, std::move(what), Qt::QueuedConnection);
  };
  switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_ERROR:
      post([player] {
        player->failed_ = true;
        player->Finish(kMciInvalidFile);
      });
      break;
    case GST_MESSAGE_ASYNC_DONE:
      post([player] {
        player->prerolled_ = true;
        player->CheckDone();
      });
      break;
    case GST_MESSAGE_EOS:
      post([player] {
        player->ended_ = true;
        player->CheckDone();
      });
      break;
    default:
      break;
  }
  return GST_BUS_DROP;
}

GstFlowReturn MoviePlayer::OnPreroll(GstElement* sink, gpointer self) {
  GstSample* sample = gst_app_sink_pull_preroll(GST_APP_SINK(sink));
  if (sample) static_cast<MoviePlayer*>(self)->HandOver(sample);
  return GST_FLOW_OK;
}

GstFlowReturn MoviePlayer::OnSample(GstElement* sink, gpointer self) {
  GstSample* sample = gst_app_sink_pull_sample(GST_APP_SINK(sink));
  if (!sample) return GST_FLOW_EOS;
  static_cast<MoviePlayer*>(self)->HandOver(sample);
  return GST_FLOW_OK;
}

// Makes the sample's picture, a copy the window's thread owns, and queues it for the box.
void MoviePlayer::HandOver(GstSample* sample) {
  QImage picture;
  GstMapInfo map;
  GstBuffer* buffer = gst_sample_get_buffer(sample);
  if (buffer && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
    const auto* bytes = reinterpret_cast<const char*>(map.data);
    if (decoder_) {
      decoder_->Decode({bytes, map.size});
      picture = QImage(reinterpret_cast<const uchar*>(decoder_->pixels().data()), decoder_->width(),
                       decoder_->height(), QImage::Format_RGB32)
                    .copy();
    } else if (GstVideoInfo info; gst_video_info_from_caps(&info, gst_sample_get_caps(sample)) &&
                                  map.size >= GST_VIDEO_INFO_SIZE(&info)) {
      picture = QImage(map.data, GST_VIDEO_INFO_WIDTH(&info), GST_VIDEO_INFO_HEIGHT(&info),
                       GST_VIDEO_INFO_PLANE_STRIDE(&info, 0), QImage::Format_RGB32)
                    .copy();
    }
    gst_buffer_unmap(buffer, &map);
  }
  gst_sample_unref(sample);
  if (picture.isNull()) return;
  QMetaObject::invokeMethod(
      this, [this, picture = std::move(picture)]() mutable { OnFrame(std::move(picture)); },
      Qt::QueuedConnection);
}

// ---- The window's thread.

// Runs a nested loop that handles everything but user input, which stays queued for the
// caller, until the phase has its outcome.
int MoviePlayer::Wait(Phase phase) {
  phase_ = phase;
  outcome_.reset();
  since_.start();
  lastProgressMs_ = 0;
  lastPosition_ = -1;
  CheckDone();
  if (!outcome_) {
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(kTick);
    connect(&tick, &QTimer::timeout, this, &MoviePlayer::OnTick);
    tick.start();
    loop_ = &loop;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    loop_ = nullptr;
  }
  phase_ = Phase::kIdle;
  return *outcome_;
}

void MoviePlayer::Finish(int code) {
  if (phase_ == Phase::kIdle || outcome_) return;
  outcome_ = code;
  if (loop_) loop_->quit();
}

// The load is done at the first picture, which the box can show at once, or, for a movie without
// pictures, once every stream is ready to play; the sound output may still be opening then.
void MoviePlayer::CheckDone() {
  if (failed_) {
    Finish(kMciInvalidFile);
  } else if (phase_ == Phase::kLoading) {
    if (prerolled_ || !frame_.isNull()) Finish(0);
  } else if (phase_ == Phase::kPlaying && ended_) {
    Finish(0);
  }
}

void MoviePlayer::NoteProgress() {
  if (phase_ == Phase::kPlaying) lastProgressMs_ = since_.elapsed();
}

void MoviePlayer::OnFrame(QImage frame) {
  NoteProgress();
  frame_ = std::move(frame);
  ShowFrame();
  CheckDone();
}

void MoviePlayer::ShowFrame() {
  if (!surface_ || frame_.isNull()) return;
  surface_->SetFrame(frame_);
  if (firstFrameShown_) {
    firstFrameShown_();
    firstFrameShown_ = nullptr;
  }
}

void MoviePlayer::OnTick() {
  const qint64 now = since_.elapsed();
  if (phase_ == Phase::kLoading) {
    if (now > kLoadLimit.count()) Finish(kMciDeviceNotReady);
    return;
  }
  // A movie with pictures moves on by its frames; the position alone follows the sound's clock,
  // which a broken sound header can stretch to hours.
  if (gint64 position = 0; !hasPictures_ &&
                           gst_element_query_position(pipeline_, GST_FORMAT_TIME, &position) &&
                           position != lastPosition_) {
    lastPosition_ = position;
    NoteProgress();
  }
  // The file's own header says how long its pictures last; the pipeline's length, which a broken
  // sound track can stretch, counts only when the header gives none.
  qint64 expectedEnd = header_.duration.count();
  if (gint64 length = 0;
      expectedEnd <= 0 && gst_element_query_duration(pipeline_, GST_FORMAT_TIME, &length)) {
    expectedEnd = length / GST_MSECOND;
  }
  if (now > expectedEnd + kStallLimit.count() && now - lastProgressMs_ > kStallLimit.count()) {
    Finish(kMciDeviceNotReady);
  }
}

}  // namespace pennon
