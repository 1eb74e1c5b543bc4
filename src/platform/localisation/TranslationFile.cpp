/*
 * Parses a translation text line by line into a map from phrase name to text, collecting problems
 * with their line numbers instead of stopping. Each line is trimmed, checked as UTF-8, split at
 * its first equals sign, and its value unescaped before it is stored.
 */
#include "platform/localisation/TranslationFile.h"

namespace qm {
namespace {

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool IsUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t extra = 0;
    unsigned min = 0, code = 0;
    if ((c & 0xE0) == 0xC0) {
      extra = 1, min = 0x80, code = c & 0x1Fu;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, min = 0x800, code = c & 0x0Fu;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, min = 0x10000, code = c & 0x07u;
    } else {
      return false;
    }
    // i + extra is the sequence's last byte; this check rejects a cut-off sequence and keeps the
    // reads below in range.
    if (i + extra >= text.size()) return false;
    for (size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // `min` catches overlong forms: the bytes C0 80 decode to 0, which is below 0x80.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

std::string Unescape(std::string_view text) {
  // Quotes let a text keep spaces at its ends, which Trim would otherwise remove. A single quote
  // character stays as it is.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char next = text[i + 1];
      // Other escapes keep their backslash. An escaped backslash is consumed as a pair, so a
      // letter n after it stays a letter.
      if (next == 'n' || next == 't' || next == '\\') {
        out += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace

TranslationFile ParseTranslations(std::string_view text) {
  TranslationFile file;
  std::map<std::string, int, std::less<>> firstLine;
  // A leading byte order mark would otherwise become part of the first name or hide a "#".
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  int number = 0;
  while (!text.empty() || number == 0) {
    ++number;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // The carriage return goes first, because Trim does not remove it and would leave the spaces
    // before it.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = Trim(line);
    if (line.empty() || line.front() == '#') continue;
    // Blank lines and comments have already been passed over, so stray bytes in a comment are not
    // reported.
    if (!IsUtf8(line)) {
      file.problems.push_back({number, "not valid UTF-8 text; line skipped"});
      continue;
    }
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      file.problems.push_back({number, "no \"=\" between the phrase name and its text; line skipped"});
      continue;
    }
    const std::string_view name = Trim(line.substr(0, equals));
    if (name.empty()) {
      file.problems.push_back({number, "no phrase name before \"=\"; line skipped"});
      continue;
    }
    const std::string_view value = Trim(line.substr(equals + 1));
    // An empty value neither erases an earlier text nor counts as a duplicate. A quoted empty
    // text, "", is not empty here and is stored.
    if (value.empty()) continue;  // not translated yet: the English text shows
    if (const auto earlier = firstLine.find(name); earlier != firstLine.end()) {
      file.problems.push_back({number,
                               "\"" + std::string(name) + "\" was already given on line " +
                                   std::to_string(earlier->second) + "; this later text is used",
                               false});
    } else {
      // Keeps the first line only, so a third entry for a name also refers back to it.
      firstLine.emplace(std::string(name), number);
    }
    file.phrases[std::string(name)] = Unescape(value);
  }
  return file;
}

}  // namespace qm
