// A read-out text in fixed storage: on x87 builds formatting a read-out never touches the
// heap, so a slider step allocates nothing for its seven texts. (The WebAssembly build's
// emulated decimal expansion still uses heap buffers.)
#pragma once

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

class ReadOutText {
 public:
  // The longest read-out is a General number of 15 digits with sign, separator and the
  // degree suffix, or an Exponent4 number with a multi-byte separator; 47 bytes hold either.
  static constexpr std::size_t Capacity = 47;

  ReadOutText() = default;

  std::string_view View() const { return {chars_, size_}; }
  // Always terminated, for callers that hand the text on as a C string.
  const char* c_str() const { return chars_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  void Clear() {
    size_ = 0;
    chars_[0] = '\0';
  }
  // Appends as much as fits; the read-outs never come near the capacity.
  void Append(std::string_view text) {
    const std::size_t count = std::min(text.size(), Capacity - size_);
    std::copy_n(text.data(), count, chars_ + size_);
    size_ += count;
    chars_[size_] = '\0';
  }
  void Append(char c) {
    if (size_ < Capacity) {
      chars_[size_++] = c;
      chars_[size_] = '\0';
    }
  }

  friend bool operator==(const ReadOutText& a, const ReadOutText& b) {
    return a.View() == b.View();
  }
  friend bool operator==(const ReadOutText& a, std::string_view b) { return a.View() == b; }
  friend bool operator==(const ReadOutText& a, const std::string& b) { return a.View() == b; }
  friend bool operator==(const ReadOutText& a, const char* b) { return a.View() == b; }
  friend std::ostream& operator<<(std::ostream& out, const ReadOutText& text) {
    return out << text.View();
  }

 private:
  char chars_[Capacity + 1] = {};
  unsigned char size_ = 0;
};
