#pragma once

// Shrinks a failing sequence of steps to a short one that still fails, by
// replaying candidates: first the shortest tail that fails on its own (most
// faults need only the last few steps), then delta debugging over that tail
// until no single step can go.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace robustness {

template <class Step>
class SequenceShrinker {
public:
    // `fails` replays a candidate from a fresh start, as long as `mayReplay`
    // allows one more; once it refuses, shrinking stops.
    SequenceShrinker(std::function<bool(const std::vector<Step>&)> fails, std::function<bool()> mayReplay)
        : fails_(std::move(fails)), mayReplay_(std::move(mayReplay))
    {
    }

    // `failing` fails as a whole; the result is a subsequence of it that fails
    // too, in the same order.
    std::vector<Step> Shrink(const std::vector<Step>& failing)
    {
        return MinimalSubsequence(ShortestFailingTail(failing));
    }

    // Whether a replay was refused before the result was minimal.
    bool Exhausted() const { return exhausted_; }

private:
    bool Fails(const std::vector<Step>& candidate)
    {
        exhausted_ = exhausted_ || !mayReplay_();
        return !exhausted_ && fails_(candidate);
    }

    // Tails of length 1, 2, 4 and so on, then the whole.
    std::vector<Step> ShortestFailingTail(const std::vector<Step>& failing)
    {
        for (std::size_t length = 1; length < failing.size(); length *= 2) {
            std::vector<Step> tail(failing.end() - static_cast<std::ptrdiff_t>(length), failing.end());
            if (Fails(tail)) return tail;
        }
        return failing;
    }

    // Zeller's ddmin: try each chunk alone, then each complement, and split
    // finer when none fails.
    std::vector<Step> MinimalSubsequence(std::vector<Step> steps)
    {
        std::size_t chunks = 2;
        while (steps.size() >= 2 && !exhausted_) {
            const std::size_t size = (steps.size() + chunks - 1) / chunks;
            if (auto chunk = FailingPart(steps, size, Part::Chunk)) {
                steps = std::move(*chunk);
                chunks = 2;
            } else if (auto complement = FailingPart(steps, size, Part::Complement)) {
                steps = std::move(*complement);
                chunks = std::max<std::size_t>(chunks - 1, 2);
            } else if (size == 1) {
                break;
            } else {
                chunks = std::min(steps.size(), chunks * 2);
            }
        }
        return steps;
    }

    enum class Part { Chunk, Complement };

    // The first chunk of `size` steps, or the first rest of the steps without
    // such a chunk, that fails.
    std::optional<std::vector<Step>> FailingPart(const std::vector<Step>& steps, std::size_t size, Part part)
    {
        for (std::size_t start = 0; start < steps.size(); start += size) {
            const auto first = steps.begin() + Offset(start);
            const auto last = steps.begin() + Offset(std::min(steps.size(), start + size));
            std::vector<Step> candidate;
            if (part == Part::Chunk) {
                candidate.assign(first, last);
            } else {
                candidate.assign(steps.begin(), first);
                candidate.insert(candidate.end(), last, steps.end());
            }
            if (Fails(candidate)) return candidate;
        }
        return std::nullopt;
    }

    static std::ptrdiff_t Offset(std::size_t index) { return static_cast<std::ptrdiff_t>(index); }

    std::function<bool(const std::vector<Step>&)> fails_;
    std::function<bool()> mayReplay_;
    bool exhausted_ = false;
};

}  // namespace robustness
