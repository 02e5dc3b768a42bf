/*
 * Turns the text of an input script into sorted presses and repeat blocks, rejecting malformed
 * lines before anything is played. Load reads a file up to a size limit and hands its text to
 * Parse, which goes through it line by line in one pass. An open repeat block collects the lines
 * that follow until its 'end'. Paths that name a layout are checked against prototype devices, so
 * no device has to be connected while parsing. Both lastFrame and the player rely on the final
 * sort.
 */
#include "inputsys/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "inputsys/InputControl.h"
#include "inputsys/InputControlPath.h"
#include "inputsys/InputDevice.h"
#include "inputsys/InputSystem.h"

namespace inputsys {

namespace {

constexpr size_t kMaxFileBytes = 16u << 20;

// from_chars takes no leading '+', so one is stripped first. The whole word must be used up, so
// '1.5x' fails, and the finite check turns away 'inf' and 'nan', which from_chars itself accepts.
bool ParseFloat(std::string_view s, float& out) {
  if (s.empty()) return false;
  if (s.front() == '+') s.remove_prefix(1);
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, const std::string& source) {
  InputScript script;
  script.source_ = source;
  int lineNo = 0;
  size_t pos = 0;
  // The repeat block being read, if any.
  std::optional<Repeat> block;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    // A '#' cuts the line even inside a word: '10 <Mouse>/x 1#2' gives the value 1.
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    // The words are views into text, not copies. A '\r' from a Windows line ending counts as space
    // and drops out.
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
      const size_t start = i;
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
      if (i > start) words.push_back(line.substr(start, i - start));
    }
    if (words.empty()) {
      if (end == text.size()) break;
      continue;
    }
    auto bad = [&](const std::string& why) -> std::invalid_argument {
      return std::invalid_argument(source + ":" + std::to_string(lineNo) + ": " + why);
    };
    // from_chars reads a minus sign, so '-3' gets as far as the n < 0 test; a number too big for
    // int64_t fails on ec.
    const auto wholeNumber = [&](std::string_view w, const char* what) {
      int64_t n = 0;
      const auto r = std::from_chars(w.data(), w.data() + w.size(), n);
      if (r.ec != std::errc() || r.ptr != w.data() + w.size() || n < 0)
        throw bad(std::string(what) + " '" + std::string(w) + "' is not a whole number of at least 0");
      return n;
    };

    if (words.size() == 1 && words[0] == "end") {
      if (!block) throw bad("'end' without a repeat block");
      // A block joins repeats_ only at its 'end', so while lines are read repeats_.size() is the
      // number of finished blocks. The segment of each press depends on this.
      script.repeats_.push_back(std::move(*block));
      block.reset();
      if (end == text.size()) break;
      continue;
    }
    if (words.size() >= 2 && words[1] == "repeat") {
      if (block) throw bad("a repeat block inside another (the one from line " + std::to_string(block->line) + ")");
      // <frame> repeat <period> until <condition words> by <frame>
      if (words.size() < 7 || words[3] != "until" || words[words.size() - 2] != "by")
        throw bad("expected '<frame> repeat <period> until <condition> by <frame>'");
      Repeat r;
      r.line = lineNo;
      r.start = wholeNumber(words[0], "frame");
      r.period = wholeNumber(words[2], "period");
      r.by = wholeNumber(words.back(), "frame");
      if (r.period < 1) throw bad("the period must be at least 1 frame");
      if (r.by <= r.start) throw bad("the last frame must come after the first");
      // In '100 repeat 20 until level loaded by 400' there are 8 words, so w takes 4 and 5 and the
      // condition is 'level loaded', joined by single spaces.
      for (size_t w = 4; w + 2 < words.size(); ++w) r.condition += (r.condition.empty() ? "" : " ") + std::string(words[w]);
      block = std::move(r);
      if (end == text.size()) break;
      continue;
    }
    if (words.size() != 3) throw bad("expected '<frame> <control path> <value>'");

    Press p;
    p.line = lineNo;
    p.segment = script.repeats_.size();
    std::string_view f = words[0];
    if (block) {
      if (f.empty() || f.front() != '+') throw bad("a line in a repeat block starts with '+<offset>'");
      p.frame = wholeNumber(f.substr(1), "offset");
      // With offsets below the period, all lines of one round are due before the next round
      // starts, so the player can finish rounds one after another.
      if (p.frame >= block->period) throw bad("the offset must be less than the block's period");
    } else {
      if (!f.empty() && f.front() == '+') throw bad("a '+<offset>' line outside a repeat block");
      p.frame = wholeNumber(f, "frame");
    }

    p.path = std::string(words[1]);
    const auto parts = InputControlPath::Parse(p.path);
    if (parts.size() < 2 || (parts[0].layout.empty() && parts[0].name.empty()))
      throw bad("'" + p.path + "' is not a device control path such as <Keyboard>/space");
    // Stays null for a path that picks its device by name alone. Such a path is only resolved when
    // it is played, so the value checks below pass it by.
    const InputControl* control = nullptr;
    if (!parts[0].layout.empty()) {
      const InputDevice* proto = InputSystem::LayoutPrototype(parts[0].layout);
      if (!proto) throw bad("no device layout '" + parts[0].layout + "'");
      const size_t slash = p.path.find('/');
      control = proto->TryGetChildControl(std::string_view(p.path).substr(slash + 1));
      if (!control) throw bad("a " + parts[0].layout + " has no control '" + p.path.substr(slash + 1) + "'");
      if (!control->hasValue()) throw bad("control '" + p.path + "' takes no value");
    }

    const std::string_view v = words[2];
    // '0.5,-1' splits at the first comma into x and y. A second comma ends up in the y part and
    // makes it unreadable, so three numbers fail.
    if (const size_t comma = v.find(','); comma != std::string_view::npos) {
      if (!ParseFloat(v.substr(0, comma), p.value.x) || !ParseFloat(v.substr(comma + 1), p.value.y))
        throw bad("value '" + std::string(v) + "' is not two numbers 'x,y'");
      p.isVector = true;
      if (control && !control->isVector()) throw bad("control '" + p.path + "' takes one number, not 'x,y'");
    } else {
      if (!ParseFloat(v, p.value.x)) throw bad("value '" + std::string(v) + "' is not a number");
      if (control && control->isVector()) throw bad("control '" + p.path + "' takes two numbers 'x,y'");
    }
    (block ? block->body : script.presses_).push_back(std::move(p));
    if (end == text.size()) break;
  }
  if (block)
    throw std::invalid_argument(source + ":" + std::to_string(block->line) + ": the repeat block has no 'end'");
  const auto byFrame = [](const Press& a, const Press& b) { return a.frame < b.frame; };
  // The sort is stable so that lines of one frame keep their file order. It runs across all
  // segments; each press still carries its segment for the player to split by.
  std::stable_sort(script.presses_.begin(), script.presses_.end(), byFrame);
  for (Repeat& r : script.repeats_) std::stable_sort(r.body.begin(), r.body.end(), byFrame);
  return script;
}

size_t InputScript::lineCount() const {
  size_t n = presses_.size();
  for (const Repeat& r : repeats_) n += r.body.size();
  return n;
}

int64_t InputScript::lastFrame() const {
  // The presses are sorted, so the last one has the highest frame. An empty script gives 0.
  int64_t last = presses_.empty() ? 0 : presses_.back().frame;
  for (const Repeat& r : repeats_) last = std::max(last, r.by);
  return last;
}

InputScript InputScript::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the input script " + path);
  std::string text;
  char buf[65536];
  // The last, short read puts the stream in a failed state but still delivers bytes, so gcount
  // keeps the loop going for them. Checking the size per chunk gives up on a huge file early.
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    text.append(buf, static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxFileBytes) throw std::runtime_error("input script " + path + " is larger than 16 MiB");
  }
  if (in.bad()) throw std::runtime_error("cannot read the input script " + path);
  return Parse(text, path);
}

}  // namespace inputsys
