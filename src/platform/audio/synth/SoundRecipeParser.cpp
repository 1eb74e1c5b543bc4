// Reads sound and music recipes (JSON) into SoundRecipe values; see assets/sounds/README.md.
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include "platform/audio/synth/NoteNames.h"
#include "platform/audio/synth/SoundRecipe.h"
#include "platform/base/JsonFields.h"

namespace qm {
namespace {

using Json = JsonFields::Json;

// Limits keep a mistyped number from asking for hours of audio at load.
constexpr float kMaxEffectSeconds = 10.0f;
constexpr double kMaxMusicSeconds = 60.0;
constexpr size_t kMaxEffectLayers = 16;
constexpr size_t kMaxInstrumentLayers = 4;
constexpr size_t kMaxInstruments = 16;
constexpr size_t kMaxTracks = 8;
constexpr size_t kMaxNotesPerTrack = 2048;
constexpr float kMaxFrequency = 20000.0f;

// Names must match exactly, including case. The caller reports an unknown one, since it knows the
// path of the field.
std::optional<Waveform> WaveNamed(std::string_view name) {
  if (name == "sine") return Waveform::Sine;
  if (name == "square") return Waveform::Square;
  if (name == "saw") return Waveform::Saw;
  if (name == "triangle") return Waveform::Triangle;
  if (name == "noise") return Waveform::Noise;
  return std::nullopt;
}

// Walks the JSON from the root down and fills the recipe structs, with fields_ checking values and
// collecting problems. Reading mostly goes on after a bad field, so that one run can report
// several mistakes. The structs may therefore hold unusable values along the way, and the ok()
// test at the end of Read is what keeps them from getting out.
class RecipeReader {
 public:
  explicit RecipeReader(std::vector<std::string>& errors) : fields_(errors) {}

  std::optional<SoundRecipe> Read(std::string_view text) {
    const std::optional<Json> root = fields_.Parse(text);
    if (!root || !fields_.IsObject(*root, "")) return std::nullopt;
    // A file without "kind" is read as a sound effect.
    const std::string kind = fields_.String(*root, "kind", "", "sound");
    // Starts out as an empty SoundEffectRecipe, the first type of the variant. With an unknown
    // kind it stays that way and is dropped by the ok() test below.
    SoundRecipe recipe;
    if (kind == "sound") {
      recipe = ReadEffect(*root);
    } else if (kind == "music") {
      recipe = ReadMusic(*root);
    } else {
      fields_.Error("kind", "unknown kind \"" + kind + "\" (expected sound or music)");
    }
    if (!fields_.ok()) return std::nullopt;
    return recipe;
  }

 private:
  SoundEffectRecipe ReadEffect(const Json& root) {
    fields_.OnlyKeys(root, "", {"kind", "duration", "gain", "layers"});
    SoundEffectRecipe effect;
    effect.duration = fields_.RequiredNumber(root, "duration", "", 0.001f, kMaxEffectSeconds);
    effect.gain = fields_.Number(root, "gain", "", 0.0f, -80.0f, 20.0f);
    effect.layers = ReadLayers(root, "", kMaxEffectLayers, false);
    // Needs the duration and the layers, so it runs after both are read. A start equal to the
    // duration is refused too: with a duration of 0.5, a layer at 0.5 would have no time left to
    // sound.
    for (size_t i = 0; i < effect.layers.size(); ++i)
      if (effect.layers[i].start >= effect.duration)
        fields_.Error(JsonFields::Index("layers", i) + ".start", "starts after the sound has ended");
    return effect;
  }

  MusicRecipe ReadMusic(const Json& root) {
    fields_.OnlyKeys(root, "", {"kind", "tempo", "beats", "gain", "instruments", "tracks"});
    MusicRecipe music;
    music.tempo = fields_.RequiredNumber(root, "tempo", "", 20.0f, 400.0f);
    music.beats = fields_.RequiredNumber(root, "beats", "", 0.25f, 1024.0f);
    music.gain = fields_.Number(root, "gain", "", 0.0f, -80.0f, 20.0f);
    // Tempo and beats are each in range before they are combined, so a bad tempo does not bring a
    // second, misleading message about the length. At tempo 120, 120 beats last exactly 60 s and
    // pass, while 128 beats last 64 s and are refused.
    if (fields_.ok() && music.seconds() > kMaxMusicSeconds)
      fields_.Error("beats", "the loop would last " + std::to_string(music.seconds()) + " s; at most " +
                                 std::to_string(static_cast<int>(kMaxMusicSeconds)) + " s");
    // Instruments come first because ReadTracks looks up each track's instrument among those
    // already in `music`.
    ReadInstruments(root, music);
    ReadTracks(root, music);
    return music;
  }

  void ReadInstruments(const Json& root, MusicRecipe& music) {
    const auto found = root.find("instruments");
    if (found == root.end()) {
      fields_.Error("instruments", "missing");
      return;
    }
    if (!fields_.IsObject(*found, "instruments")) return;
    if (found->size() > kMaxInstruments) {
      fields_.Error("instruments", "at most " + std::to_string(kMaxInstruments) + " instruments");
      return;
    }
    // The key is the instrument's name, the one tracks refer to. Keys that count as comments are
    // passed over before their value is checked, so a comment need not be an object.
    for (const auto& [name, value] : found->items()) {
      if (JsonFields::IsComment(name)) continue;
      const std::string path = JsonFields::Join("instruments", name);
      if (!fields_.IsObject(value, path)) continue;
      fields_.OnlyKeys(value, path, {"volume", "layers"});
      Instrument instrument;
      instrument.name = name;
      instrument.volume = fields_.Number(value, "volume", path, 1.0f, 0.0f, 4.0f);
      // The last argument marks these as instrument layers, which may leave out the frequency and
      // take the pitch of the note.
      instrument.layers = ReadLayers(value, path, kMaxInstrumentLayers, true);
      music.instruments.push_back(std::move(instrument));
    }
  }

  void ReadTracks(const Json& root, MusicRecipe& music) {
    const auto found = root.find("tracks");
    if (found == root.end()) {
      fields_.Error("tracks", "missing");
      return;
    }
    if (!fields_.IsArray(*found, "tracks", kMaxTracks)) return;
    for (size_t i = 0; i < found->size(); ++i) {
      const Json& value = (*found)[i];
      const std::string path = JsonFields::Index("tracks", i);
      if (!fields_.IsObject(value, path)) continue;
      fields_.OnlyKeys(value, path, {"instrument", "volume", "step", "notes"});
      Track track;
      track.instrument = fields_.RequiredString(value, "instrument", path);
      bool known = false;
      // A plain search is enough for at most 16 instruments. An instrument that was refused above
      // is not in the list, so a track using it is reported as well.
      for (const Instrument& instrument : music.instruments) known = known || instrument.name == track.instrument;
      if (!track.instrument.empty() && !known)
        fields_.Error(JsonFields::Join(path, "instrument"), "no instrument named \"" + track.instrument + "\"");
      track.volume = fields_.Number(value, "volume", path, 1.0f, 0.0f, 4.0f);
      // The step is not kept in the Track: ReadNotes writes it into each note that has no length
      // of its own.
      const float step = fields_.Number(value, "step", path, 1.0f, 1.0f / 64.0f, 64.0f);
      track.notes = ReadNotes(fields_.RequiredString(value, "notes", path), step, JsonFields::Join(path, "notes"));
      music.tracks.push_back(std::move(track));
    }
  }

  // "C4 E4 G4/2 - x/0.5": a pitch (or "-" for a rest, "x" for an unpitched hit), optionally
  // followed by "/beats"; without it a note lasts the track's step.
  std::vector<Note> ReadNotes(std::string_view text, float step, const std::string& path) {
    std::vector<Note> notes;
    size_t at = 0;
    while (at < text.size()) {
      while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '|')) ++at;
      // The token runs from `at` to `end`. A bar sign separates tokens just as a space does, so
      // "C4|E4" is two notes and bars can be marked freely.
      size_t end = at;
      while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\n' && text[end] != '|')
        ++end;
      // An empty token means that only separators were left, so trailing spaces or a closing bar
      // are not an error.
      if (end == at) break;
      // Tested before a further token is read, so exactly 2048 notes are accepted and reading
      // stops at the next token.
      if (notes.size() == kMaxNotesPerTrack) {
        fields_.Error(path, "at most " + std::to_string(kMaxNotesPerTrack) + " notes");
        return notes;
      }
      // ReadNote has already reported a token it refuses; the loop goes on, so later mistakes in
      // the same line are found too.
      if (auto note = ReadNote(text.substr(at, end - at), step, path)) notes.push_back(*note);
      at = end;
    }
    // Stays quiet when something has already been reported, because the missing notes may only be
    // a result of that.
    if (notes.empty() && fields_.ok()) fields_.Error(path, "no notes");
    return notes;
  }

  // Splits the token at the first slash. With step 1, "G4/2" becomes about 392 Hz for 2 beats,
  // "G4" the same pitch for 1 beat, and "-/0.5" a rest of half a beat.
  std::optional<Note> ReadNote(std::string_view token, float step, const std::string& path) {
    Note note;
    note.beats = step;
    std::string_view pitch = token;
    if (const size_t slash = token.find('/'); slash != std::string_view::npos) {
      pitch = token.substr(0, slash);
      const std::string_view beats = token.substr(slash + 1);
      float value = 0.0f;
      const auto [end, error] = std::from_chars(beats.data(), beats.data() + beats.size(), value);
      // Comparing `end` refuses text after the number, such as "2x", and an empty length as in
      // "C4/" fails in from_chars. Writing !(value > 0) instead of value <= 0 also refuses NaN,
      // which from_chars can produce.
      if (error != std::errc() || end != beats.data() + beats.size() || !(value > 0.0f) || value > 64.0f) {
        fields_.Error(path, "\"" + std::string(token) + "\": the length after / must be a number of beats (0 to 64]");
        return std::nullopt;
      }
      note.beats = value;
    }
    // The frequency is left empty, which is what makes the note a rest; the length read above
    // still counts.
    if (pitch == "-" || pitch == ".") return note;
    if (pitch == "x") {
      // A hit needs some frequency, or it would be taken for a rest. Layers with a frequency of
      // their own do not follow it.
      note.frequency = 440.0f;
      return note;
    }
    note.frequency = NoteFrequency(pitch);
    if (!note.frequency) {
      fields_.Error(path, "\"" + std::string(token) + "\" is not a note (C4, F#3, Bb5, - for a rest, x for a hit)");
      return std::nullopt;
    }
    return note;
  }

  // Used for effects and instruments alike, which differ in the number of layers allowed and in
  // whether a frequency may be missing. `ownerPath` is empty for an effect, whose layers belong to
  // the root.
  std::vector<SoundLayer> ReadLayers(const Json& owner, const std::string& ownerPath, size_t maxLayers,
                                     bool instrument) {
    std::vector<SoundLayer> layers;
    const std::string path = JsonFields::Join(ownerPath, "layers");
    const auto found = owner.find("layers");
    if (found == owner.end()) {
      fields_.Error(path, "missing");
      return layers;
    }
    if (!fields_.IsArray(*found, path, maxLayers)) return layers;
    if (found->empty()) fields_.Error(path, "needs at least one layer");
    for (size_t i = 0; i < found->size(); ++i) {
      const std::string layerPath = JsonFields::Index(path, i);
      if (fields_.IsObject((*found)[i], layerPath)) layers.push_back(ReadLayer((*found)[i], layerPath, instrument));
    }
    return layers;
  }

  SoundLayer ReadLayer(const Json& value, const std::string& path, bool instrument) {
    fields_.OnlyKeys(value, path,
                     {"wave", "frequency", "frequencyEnd", "slide", "semitones", "curve", "duty", "volume", "start",
                      "length", "envelope", "filter", "vibrato", "seed"});
    SoundLayer layer;
    const std::string waveName = fields_.RequiredString(value, "wave", path);
    if (const auto wave = WaveNamed(waveName)) {
      layer.wave = *wave;
    } else if (!waveName.empty()) {
      // An empty name is passed over here, so a missing "wave" does not also bring a message about
      // an unknown one.
      fields_.Error(JsonFields::Join(path, "wave"),
                    "unknown wave \"" + waveName + "\" (expected sine, square, saw, triangle or noise)");
    }
    // Zero is within the range only for the sake of noise, where it asks for a new value on every
    // sample; other waves are refused two checks further down.
    layer.frequency = fields_.OptionalNumber(value, "frequency", path, 0.0f, kMaxFrequency);
    // Without "wave" the layer still has its default, a sine, and would wrongly be asked for a
    // frequency. Testing for the key limits the report to the mistake actually made.
    if (!layer.frequency && !instrument && layer.wave != Waveform::Noise && value.contains("wave"))
      fields_.Error(JsonFields::Join(path, "frequency"), "missing (only noise may leave it out)");
    if (layer.frequency && *layer.frequency <= 0.0f && layer.wave != Waveform::Noise)
      fields_.Error(JsonFields::Join(path, "frequency"), "must be above 0 Hz");
    layer.frequencyEnd = fields_.OptionalNumber(value, "frequencyEnd", path, 1.0f, kMaxFrequency);
    layer.slide = fields_.Number(value, "slide", path, 0.0f, -48.0f, 48.0f);
    layer.semitones = fields_.Number(value, "semitones", path, 0.0f, -48.0f, 48.0f);
    // Exponential is already the default of SoundLayer, so only "linear" has to be stored.
    const std::string curve = fields_.String(value, "curve", path, "exponential");
    if (curve == "linear") {
      layer.curve = SweepCurve::Linear;
    } else if (curve != "exponential") {
      fields_.Error(JsonFields::Join(path, "curve"), "unknown curve \"" + curve + "\" (expected exponential or linear)");
    }
    layer.duty = fields_.Number(value, "duty", path, 0.5f, 0.01f, 0.99f);
    layer.volume = fields_.Number(value, "volume", path, 1.0f, 0.0f, 4.0f);
    layer.start = fields_.Number(value, "start", path, 0.0f, 0.0f, kMaxEffectSeconds);
    layer.length = fields_.OptionalNumber(value, "length", path, 0.001f, kMaxEffectSeconds);
    // The upper bound of 1e9 fits in uint32_t, and so the conversion from float stays within
    // range.
    layer.seed = static_cast<uint32_t>(fields_.Number(value, "seed", path, 1.0f, 0.0f, 1.0e9f));
    // A layer without "envelope" keeps the default one, with its short attack and release. Filter
    // and vibrato are optional members instead, so leaving them out means the layer has none.
    if (const auto envelope = value.find("envelope"); envelope != value.end())
      layer.envelope = ReadEnvelope(*envelope, JsonFields::Join(path, "envelope"));
    if (const auto filter = value.find("filter"); filter != value.end())
      layer.filter = ReadFilter(*filter, JsonFields::Join(path, "filter"));
    if (const auto vibrato = value.find("vibrato"); vibrato != value.end())
      layer.vibrato = ReadVibrato(*vibrato, JsonFields::Join(path, "vibrato"));
    return layer;
  }

  Envelope ReadEnvelope(const Json& value, const std::string& path) {
    Envelope envelope;
    if (!fields_.IsObject(value, path)) return envelope;
    fields_.OnlyKeys(value, path, {"attack", "decay", "sustain", "release"});
    // Each field is its own fallback, so the defaults are defined in one place, the Envelope
    // struct. The same pattern is used for resonance and vibrato.
    envelope.attack = fields_.Number(value, "attack", path, envelope.attack, 0.0f, 10.0f);
    envelope.decay = fields_.Number(value, "decay", path, envelope.decay, 0.0f, 10.0f);
    envelope.sustain = fields_.Number(value, "sustain", path, envelope.sustain, 0.0f, 1.0f);
    envelope.release = fields_.Number(value, "release", path, envelope.release, 0.0f, 10.0f);
    return envelope;
  }

  LayerFilter ReadFilter(const Json& value, const std::string& path) {
    LayerFilter filter;
    if (!fields_.IsObject(value, path)) return filter;
    fields_.OnlyKeys(value, path, {"type", "cutoff", "cutoffEnd", "resonance"});
    const std::string type = fields_.String(value, "type", path, "lowpass");
    if (type == "highpass") {
      filter.kind = FilterKind::HighPass;
    } else if (type != "lowpass") {
      fields_.Error(JsonFields::Join(path, "type"), "unknown filter \"" + type + "\" (expected lowpass or highpass)");
    }
    // A filter that is present must name its cutoff, so the default in LayerFilter does not stand
    // in for it. Biquad::Configure may lower the value further to suit the sample rate: at 44100
    // Hz its limit is 21609 Hz, below the 22000 accepted here.
    filter.cutoff = fields_.RequiredNumber(value, "cutoff", path, 10.0f, 22000.0f);
    filter.cutoffEnd = fields_.OptionalNumber(value, "cutoffEnd", path, 10.0f, 22000.0f);
    filter.resonance = fields_.Number(value, "resonance", path, filter.resonance, 0.1f, 20.0f);
    return filter;
  }

  // Unlike a filter, an empty object is enough here: "vibrato": {} gives 5 wobbles a second, half
  // a semitone up and down.
  Vibrato ReadVibrato(const Json& value, const std::string& path) {
    Vibrato vibrato;
    if (!fields_.IsObject(value, path)) return vibrato;
    fields_.OnlyKeys(value, path, {"rate", "depth"});
    vibrato.rate = fields_.Number(value, "rate", path, vibrato.rate, 0.0f, 50.0f);
    vibrato.depth = fields_.Number(value, "depth", path, vibrato.depth, 0.0f, 24.0f);
    return vibrato;
  }

  // One object serves the whole parse, so ok() answers for problems found at any depth.
  JsonFields fields_;
};

}  // namespace

RecipeParseResult ParseSoundRecipe(std::string_view text) {
  RecipeParseResult result;
  // The reader reports into result.errors while it works, so the messages are in place even when
  // the recipe comes back empty.
  RecipeReader reader(result.errors);
  result.recipe = reader.Read(text);
  return result;
}

}  // namespace qm
