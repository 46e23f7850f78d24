// Random damage to a description: cuts, flipped bytes, swapped tokens, stray
// bytes and repeated or deleted stretches; seeded, so every run sees the
// same mutants.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace heat_tests {

// Keeps the original and its word positions; each mutant is a fresh copy with one to three random
// edits. The generator's state moves on with the draws, so a mutant depends on the seed and on the
// calls made before it.
class Mutator {
  public:
    Mutator(std::string original, std::uint32_t seed)
        : original_(std::move(original)), random_(seed) {
        // Records start and length of each run of characters other than blank and newline: "ab c"
        // gives {0, 2} and {3, 1}.
        for (std::size_t i = 0; i < original_.size(); ++i) {
            const bool space = original_[i] == ' ' || original_[i] == '\n';
            const bool startsWord =
                !space && (i == 0 || original_[i - 1] == ' ' || original_[i - 1] == '\n');
            if (startsWord) words_.push_back({i, 0});
            // The first character of a run has just pushed its entry, so back() exists here.
            if (!space) ++words_.back().second;
        }
    }

    // A mutant can equal the original, as when a cut falls at the very end.
    std::string Next() {
        std::string text = original_;
        const int edits = Pick(1, 3);
        for (int i = 0; i < edits; ++i) Mutate(text);
        return text;
    }

  private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    // The end counts as a position too: right for cuts and insertions, but not the index of a
    // character.
    std::size_t Position(const std::string& text) {
        return std::uniform_int_distribution<std::size_t>(0, text.size())(random_);
    }

    void Mutate(std::string& text) {
        switch (Pick(0, 4)) {
            case 0:  // cut
                text.resize(Position(text));
                break;
            case 1:  // flipped byte
                if (!text.empty()) {
                    // The remainder turns the end position into 0, a valid index.
                    const std::size_t at = Position(text) % text.size();
                    // One bit changes: '0' (0x30) with bit 0 flipped becomes '1' (0x31).
                    text[at] = static_cast<char>(text[at] ^ (1 << Pick(0, 7)));
                }
                break;
            case 2:  // swapped tokens of the original
                SwapWords(text);
                break;
            case 3: {  // a stray byte or token
                // The zero byte needs its length given, since a view made from a plain literal
                // stops at the first zero. The last token, with twenty digits, is more than 64
                // bits hold.
                static constexpr std::string_view kStray[] = {std::string_view("\0", 1),
                                                              "\xFF",
                                                              "\xD0",
                                                              "'",
                                                              "#",
                                                              "{",
                                                              "}",
                                                              "(",
                                                              ")",
                                                              "[",
                                                              "]",
                                                              "=",
                                                              "end ",
                                                              "object ",
                                                              "-",
                                                              "99999999999999999999"};
                const auto& stray = kStray[Pick(0, std::size(kStray) - 1)];
                text.insert(Position(text), stray);
                break;
            }
            case 4: {  // a stretch deleted or repeated
                const std::size_t at = Position(text);
                // Limited to the rest of the text; at the very end the length is 0 and the edit
                // changes nothing.
                const std::size_t length = std::min<std::size_t>(Pick(1, 200), text.size() - at);
                if (Pick(0, 1) == 0) {
                    text.erase(at, length);
                } else {
                    text.insert(at, text.substr(at, length));
                }
                break;
            }
        }
    }

    // Only while the text still has the original's length, so that the word
    // positions hold.
    void SwapWords(std::string& text) {
        if (text.size() != original_.size() || words_.size() < 2) return;
        auto a = words_[Pick(0, static_cast<int>(words_.size()) - 1)];
        auto b = words_[Pick(0, static_cast<int>(words_.size()) - 1)];
        // In order, and with a blank or newline between different words, the length of the middle
        // part below cannot go under zero.
        if (a.first > b.first) std::swap(a, b);
        if (a.first == b.first) return;
        // Both words come from the original, which undoes earlier damage inside them. With "ab c
        // def" and the words {0, 2} and {5, 3}, the middle part is " c " and the result "def c
        // ab". The length stays the same, so a later swap is still possible.
        text = text.substr(0, a.first) + original_.substr(b.first, b.second) +
               text.substr(a.first + a.second, b.first - a.first - a.second) +
               original_.substr(a.first, a.second) + text.substr(b.first + b.second);
        text.resize(original_.size(), ' ');
    }

    std::string original_;
    std::vector<std::pair<std::size_t, std::size_t>> words_;  // start, length
    std::mt19937 random_;
};

std::string ReadFile(const char* path);

}  // namespace heat_tests
