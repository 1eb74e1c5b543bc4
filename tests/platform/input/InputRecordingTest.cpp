/*
 * Checks the text format that stores a run's input, and that playing it back gives the same run. A
 * recording can be held in memory after Parse or read from its file as the frames come, and the
 * tests hold both ways to the same results and the same error messages. The replay part records a
 * flight from the engine's applied events, feeds the text back frame by frame and compares hashes
 * of the final world. For each frame, input has to be injected before the engine steps.
 */
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/engine/EngineFixture.h"
#include "platform/input/InputRecording.h"
#include "platform/engine/SceneHash.h"
#include "support/TempFolder.h"

namespace qm::testing {
namespace {

TEST(InputRecording, TextRoundTripsEveryKindOfEvent) {
  // The text must be in exactly the form ToText writes, as the two are compared character for
  // character. Hence numbers such as 0.0166666675 and 0.100000001: nine significant digits are
  // enough to bring a float back unchanged.
  const std::string text =
      "quillmere-input 1\n"
      "seed 42\n"
      "fixed-dt 0.0166666675\n"
      "frames 20\n"
      "save 00ff00ff00ff00ff\n"
      "1 touch-down 0 800 400\n"
      "2 frame-time 0.03125\n"
      "2 touch-move 0 810.25 420.5\n"
      "3 touch-up 0 810.25 420.5\n"
      "3 touch-cancel 1 1 2\n"
      "4 pointer-down 540 960\n"
      "4 pointer-move 541 961\n"
      "5 pointer-up 542 962\n"
      "6 key-down escape\n"
      "7 key-up escape\n"
      "8 focus out\n"
      "9 focus in\n"
      "10 frame-time 0\n"
      "10 screen 1080 1920\n"
      "14 frame-time 0.100000001\n";
  std::string error;
  const auto recording = InputRecording::Parse(text, &error);
  ASSERT_TRUE(recording) << error;
  EXPECT_EQ(recording->seed, 42u);
  EXPECT_EQ(recording->frames, 20);
  // The last input is on frame 14, but the frames line says 20, and that line decides the length.
  EXPECT_EQ(recording->length(), 20) << "the run went on after its last input";
  EXPECT_EQ(recording->saveFingerprint, "00ff00ff00ff00ff");
  // Twelve events and three frame times make up the fifteen numbered lines: frame times are kept
  // in a list of their own and do not count as events.
  EXPECT_EQ(recording->events.size(), 12u);
  ASSERT_EQ(recording->frameTimes.size(), 3u);
  EXPECT_EQ(recording->ToText(), text);

  // Read from its file, the header is known before the first frame.
  TempFolder folder;
  auto file = std::make_unique<InputRecordingFile>();
  ASSERT_TRUE(file->Open(folder.Write("run.txt", text), &error)) << error;
  EXPECT_EQ(file->header().seed, 42u);
  EXPECT_EQ(file->header().fixedDeltaTime, 0.0166666675f);
  EXPECT_EQ(file->header().saveFingerprint, "00ff00ff00ff00ff");
  EXPECT_EQ(file->header().length(), 20);

  // Either way, the replayer hands each frame its own length and nothing for the frames
  // between, and each frame its own events.
  InputReplayer inMemory(*recording), streamed(std::move(file));
  for (InputReplayer* replayer : {&inMemory, &streamed}) {
    SCOPED_TRACE(replayer == &streamed ? "streamed" : "in memory");
    EXPECT_EQ(replayer->FrameTime(1), std::nullopt);
    EXPECT_EQ(replayer->FrameTime(2), 0.03125f);
    Input input;
    // Frames 1 and 2 were never injected, and their events do not turn up late: the two applied
    // below are both from frame 3. One of them cancels finger 1, which never went down, and is
    // still passed on.
    replayer->InjectFrame(input, 3);
    replayer->InjectFrame(input, 3);  // a frame's events are handed out once
    input.BeginFrame(0.05);
    ASSERT_EQ(input.appliedEvents().size(), 2u);
    EXPECT_EQ(input.appliedEvents()[1].type, InputEvent::Type::TouchCancel);
    // A recorded length of 0 is a real value and differs from nullopt, which means that the frame
    // has no recorded length.
    EXPECT_EQ(replayer->FrameTime(10), 0.0f);
    EXPECT_EQ(replayer->FrameTime(13), std::nullopt);
    // The frame time on 14 is still to come here. Once it is taken the replay counts as finished,
    // although the run is 20 frames long: finished() speaks of input left, not of frames.
    EXPECT_FALSE(replayer->finished());
    EXPECT_EQ(replayer->FrameTime(14), 0.1f);
    EXPECT_TRUE(replayer->finished());
  }
}

TEST(InputRecording, WithoutAFramesLineAFileRunsToItsLastFrame) {
  TempFolder folder;
  InputRecordingFile file;
  std::string error;
  // The last line has no newline and is still read. It is also a frame time and not an event, so
  // the length of 9 shows that both kinds count towards the last frame.
  ASSERT_TRUE(file.Open(folder.Write("run.txt", "quillmere-input 1\n7 key-down escape\n9 frame-time 0.02"), &error))
      << error;
  EXPECT_EQ(file.header().length(), 9);
  EXPECT_FALSE(file.header().seed.has_value());
}

// A file that no longer reads as it did when it was opened ends the replay's input, and
// says why; it never stops the run.
TEST(InputRecording, AFileThatChangesUnderTheReplayEndsItsInput) {
  TempFolder folder;
  const auto path = folder.Write("run.txt", "quillmere-input 1\n1 key-down escape\n2 key-up escape\n");
  auto file = std::make_unique<InputRecordingFile>();
  ASSERT_TRUE(file->Open(path, nullptr));
  folder.Write("run.txt", "quillmere-input 1\n1 key-down escape\n2 jump\n");
  // Kept because the unique_ptr is moved into the replayer below; the pointer stays good for as
  // long as the replayer owns the file.
  InputRecordingFile* reader = file.get();
  Log::SetQuiet(true);
  InputReplayer replayer(std::move(file));
  Input input;
  // Frame 1 reads the same in both versions, so its key press is applied. Frame 2 meets the
  // altered line, which ends the input and leaves the one event counted below.
  replayer.InjectFrame(input, 1);
  replayer.InjectFrame(input, 2);
  Log::SetQuiet(false);
  input.BeginFrame(0.1);
  EXPECT_EQ(input.appliedEvents().size(), 1u);
  EXPECT_TRUE(replayer.finished());
  EXPECT_EQ(reader->error(), path.string() + ": line 3: unknown event \"jump\" (the file changed while it was replayed)");
}

TEST(InputRecording, HandWrittenFilesMayHaveCommentsAndBlankLines) {
  // The header need not be on the first line of the file: comments and blank lines may precede it.
  // The text also has leading spaces, a comment after an event and a line holding just a carriage
  // return, and none of these is an error.
  const auto recording = InputRecording::Parse(
      "# a tap on the right half\n\nquillmere-input 1\n  12 touch-down 3 800 400   # finger 3\n\r\n", nullptr);
  ASSERT_TRUE(recording);
  ASSERT_EQ(recording->events.size(), 1u);
  EXPECT_EQ(recording->events[0].frame, 12);
  EXPECT_EQ(recording->events[0].event.id, 3);
  EXPECT_FALSE(recording->seed.has_value());
  EXPECT_EQ(recording->length(), 12) << "without a frames line, up to the last event";
  EXPECT_FALSE(recording->saveFingerprint.has_value());
}

// A text with one fault and the exact message for it, without the file name, which only the file
// reader puts in front.
struct BadRecording {
  const char* text;
  const char* expectedError;
};

class BadRecordingTest : public ::testing::TestWithParam<BadRecording> {};

// In memory or read from a file for a replay, the same checks refuse the same lines.
TEST_P(BadRecordingTest, IsRefusedWithTheLineAndTheReason) {
  std::string error;
  EXPECT_FALSE(InputRecording::Parse(GetParam().text, &error));
  EXPECT_EQ(error, GetParam().expectedError);

  TempFolder folder;
  const auto path = folder.Write("bad.txt", GetParam().text);
  InputRecordingFile file;
  // Drops the message Parse left, so that the second comparison sees what Open wrote.
  error.clear();
  EXPECT_FALSE(file.Open(path, &error));
  EXPECT_EQ(error, path.string() + ": " + GetParam().expectedError);
}

// No line number appears, as no line was read; the end of the message is the system's own text for
// a missing file.
TEST(InputRecording, AMissingFileIsRefusedWithItsName) {
  InputRecordingFile file;
  std::string error;
  EXPECT_FALSE(file.Open("/nonexistent/run.txt", &error));
  EXPECT_EQ(error, "cannot read /nonexistent/run.txt: No such file or directory");
}

// A line longer than any the game writes is refused, not read whole into memory.
TEST(InputRecording, AnOverlongLineIsRefused) {
  // The 200000 characters stand in a comment after a valid event, so the length is the sole ground
  // for refusal: the limit counts the raw line, before comments are dropped.
  const std::string text = "quillmere-input 1\n1 key-down escape # " + std::string(200000, 'x') + "\n";
  std::string error;
  EXPECT_FALSE(InputRecording::Parse(text, &error));
  EXPECT_EQ(error, "line 2: longer than 65536 characters");
  TempFolder folder;
  InputRecordingFile file;
  EXPECT_FALSE(file.Open(folder.Write("long.txt", text), &error));
  EXPECT_NE(error.find(": line 2: longer than 65536 characters"), std::string::npos) << error;
}

// Many cases sit right at a limit. Frame 0 is refused because frames count from 1, and seed
// 9223372036854775808 is one above the largest allowed, while 18446744073709551616 does not even
// fit in 64 bits. Frame times and events share one rising order, so an event on frame 4 after a
// frame time on 5 is refused. The line number in a message counts from 1 and includes the header.
INSTANTIATE_TEST_SUITE_P(
    Errors, BadRecordingTest,
    ::testing::Values(
        BadRecording{"", "line 1: not an input recording (expected \"quillmere-input 1\")"},
        BadRecording{"quillmere-input 2\n", "line 1: expected \"quillmere-input 1\""},
        BadRecording{"quillmere-input 1\n0 key-down escape\n", "line 2: expected a frame number"},
        BadRecording{"quillmere-input 1\nx key-down escape\n", "line 2: expected a frame number"},
        BadRecording{"quillmere-input 1\n5 key-down escape\n4 key-up escape\n", "line 3: frames must not go back"},
        BadRecording{"quillmere-input 1\n1 jump\n", "line 2: unknown event \"jump\""},
        BadRecording{"quillmere-input 1\n1 touch-down 0 1\n", "line 2: a touch event takes a finger id, x and y"},
        BadRecording{"quillmere-input 1\n1 touch-down 99 1 1\n", "line 2: bad finger id"},
        BadRecording{"quillmere-input 1\n1 touch-down 0 nan 1\n", "line 2: bad position"},
        BadRecording{"quillmere-input 1\n1 pointer-down 1e30 1\n", "line 2: bad position"},
        BadRecording{"quillmere-input 1\n1 key-down backspace\n", "line 2: unknown key \"backspace\""},
        BadRecording{"quillmere-input 1\n1 focus sideways\n", "line 2: focus takes \"in\" or \"out\""},
        BadRecording{"quillmere-input 1\n1 screen 0 100\n", "line 2: bad screen size"},
        BadRecording{"quillmere-input 1\nseed -3\n", "line 2: bad seed: \"-3\" is not from 0 to 9223372036854775807"},
        BadRecording{"quillmere-input 1\nseed 9223372036854775808\n",
                     "line 2: bad seed: \"9223372036854775808\" is not from 0 to 9223372036854775807"},
        BadRecording{"quillmere-input 1\nseed 18446744073709551616\n",
                     "line 2: bad seed: \"18446744073709551616\" is not from 0 to 9223372036854775807"},
        BadRecording{"quillmere-input 1\nseed 12 13\n", "line 2: bad seed: a seed is one number"},
        BadRecording{"quillmere-input 1\nfixed-dt 0\n", "line 2: bad fixed-dt: \"0\" is not from 0.0001 to 1"},
        // The same lower limit as --fixed-dt: a frame of 1e-30 s would never let a round move.
        BadRecording{"quillmere-input 1\nfixed-dt 1e-30\n", "line 2: bad fixed-dt: \"1e-30\" is not from 0.0001 to 1"},
        BadRecording{"quillmere-input 1\nfixed-dt nan\n", "line 2: bad fixed-dt: \"nan\" is not from 0.0001 to 1"},
        BadRecording{"quillmere-input 1\nfixed-dt 0.5s\n", "line 2: bad fixed-dt: \"0.5s\" is not a number"},
        BadRecording{"quillmere-input 1\nframes -1\n", "line 2: bad frames"},
        BadRecording{"quillmere-input 1\nframes\n", "line 2: bad frames"},
        BadRecording{"quillmere-input 1\nsave a b\n", "line 2: save takes one fingerprint"},
        BadRecording{"quillmere-input 1\n3 frame-time -0.01\n", "line 2: frame-time takes the frame's length in seconds, 0 to 1"},
        BadRecording{"quillmere-input 1\n3 frame-time 2\n", "line 2: frame-time takes the frame's length in seconds, 0 to 1"},
        BadRecording{"quillmere-input 1\n3 frame-time\n", "line 2: frame-time takes the frame's length in seconds, 0 to 1"},
        BadRecording{"quillmere-input 1\n3 frame-time 0.02\n3 frame-time 0.03\n", "line 3: a frame has one frame-time"},
        BadRecording{"quillmere-input 1\n5 frame-time 0.02\n4 key-up escape\n", "line 3: frames must not go back"}));

// Flies towards held touches and jitters by random draws: enough to show that a
// seed plus the recorded input reproduce a run exactly.
class Flyer : public ComponentOf<Flyer> {
 public:
  // Makes one random draw per frame whatever the input, so the random sequence stays in step with
  // the frame count. Each held touch adds to the movement, so two touches on opposite sides cancel
  // out sideways but climb twice as fast.
  void Update() override {
    Vec3 p = transform().localPosition;
    for (int i = 0; i < input().touchCount(); ++i) {
      const Touch& t = input().GetTouch(i);
      p.x += (t.position.x > input().screenWidth() / 2.0f ? 1.0f : -1.0f) * time().deltaTime;
      p.y += 2.0f * time().deltaTime;
    }
    p.x += random().Range(-0.01f, 0.01f);
    if (input().backKeyDown()) p.y = 0.0f;
    transform().localPosition = p;
  }
};

class ReplayTest : public ::testing::Test {
 protected:
  // Shared by the recorded run and the replays so that they start from the same world; any
  // difference in the hash then comes from the seed or the input.
  static void Build(Engine& engine) {
    engine.RegisterScene("Fly", [](Scene& s) { s.CreateObject("Head").AddComponent<Flyer>(); });
    engine.LoadSceneNow("Fly");
  }
};

TEST_F(ReplayTest, ReplayingARecordingReproducesTheRun) {
  // The seed is not stored in this recording; the replays below are given theirs as an argument.
  InputRecording recording;
  uint64_t original = 0;
  {
    Engine engine(99);
    Build(engine);
    for (int frame = 1; frame <= 240; ++frame) {
      using Type = InputEvent::Type;
      // The touches overlap from frame 50 to 89, and the back key falls on frame 120 while one is
      // still held, so the replay has to get combinations right and not just single events.
      if (frame == 10) engine.input.Inject({Type::TouchDown, 0, Vec2(900, 300), Key::Escape, true});
      if (frame == 50) engine.input.Inject({Type::TouchDown, 1, Vec2(100, 300), Key::Escape, true});
      if (frame == 90) engine.input.Inject({Type::TouchUp, 0, Vec2(900, 300), Key::Escape, true});
      if (frame == 120) engine.input.Inject({Type::KeyDown, 0, {}, Key::Escape, true});
      if (frame == 200) engine.input.Inject({Type::TouchUp, 1, Vec2(100, 300), Key::Escape, true});
      engine.Step(kFrame);
      // Records what the engine applied in the step just made, under that step's frame number. The
      // counter starts at 1 like the loop, so the replay can inject the same events before the
      // same step.
      for (const InputEvent& e : engine.input.appliedEvents()) recording.events.push_back({engine.time.frameCount, e});
    }
    original = HashWorld(engine);
  }
  // Both kinds of replay go through the text and not the recording in memory, so a position that
  // lost precision when written would show up as a different hash.
  const auto parsed = InputRecording::Parse(recording.ToText(), nullptr);
  ASSERT_TRUE(parsed);
  TempFolder folder;
  const auto path = folder.Write("run.txt", recording.ToText());
  const auto replay = [&](uint64_t seed, bool streamed = false) {
    Engine engine(seed);
    Build(engine);
    auto file = std::make_unique<InputRecordingFile>();
    if (streamed) {
      // EXPECT and not ASSERT, because ASSERT returns without a value, which a lambda returning
      // the hash does not allow.
      EXPECT_TRUE(file->Open(path, nullptr));
    }
    // Each replay starts at the first event: it gets a file opened anew or is built again from the
    // parsed recording.
    InputReplayer replayer = streamed ? InputReplayer(std::move(file)) : InputReplayer(*parsed);
    for (int frame = 1; frame <= 240; ++frame) {
      replayer.InjectFrame(engine.input, frame);
      engine.Step(kFrame);
    }
    return HashWorld(engine);
  };
  EXPECT_EQ(replay(99), original);
  EXPECT_EQ(replay(99, true), original) << "read from the file as the frames come";
  EXPECT_NE(replay(100), original);  // the hash does see the difference a seed makes
}

}  // namespace
}  // namespace qm::testing
