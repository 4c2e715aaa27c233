/*
 * Holds every test seam in one function-local static Seams whose member initialisers are the real
 * defaults. Setters replace a member: for the bell, presenter and quit sink an empty function
 * restores the default, while the clock, clock watch and strings are stored exactly as given. The
 * getters hand out references into that same object, so a later setter or Reset changes what a
 * held reference sees.
 */
#include "platform/seams.h"

#include <utility>

#include "platform/internal/seam_defaults.h"
#include "platform/internal/seams_state.h"

namespace platform::seams {
namespace {

struct Seams {
    std::function<int32_t()> clock;  // empty: the real clock
    // Empty by default, and stored as given, so passing an empty function clears it.
    std::function<int32_t(int32_t)> clockWatch;
    std::function<void()> bell = RingBell;
    std::function<void(const std::string&)> presenter = ShowMessageBox;
    std::function<void(int32_t)> quitSink = EndEventLoop;
    std::string executablePath;
    std::string dictionaryFolder;
    std::string dictionaryLocale;
};

Seams& State()
{
    // Built on first use, so a setter or getter called before any other code still finds the
    // defaults.
    static Seams seams;
    return seams;
}

template <class Function>
void SetOrRestore(Function& seam, Function replacement, const Function& fallback)
{
    seam = replacement ? std::move(replacement) : fallback;
}

}  // namespace

void SetClock(std::function<int32_t()> ticks) { State().clock = std::move(ticks); }
void SetClockWatch(std::function<int32_t(int32_t ticks)> watch) { State().clockWatch = std::move(watch); }
// Seams{}.bell builds a fresh Seams only to copy its default out; the presenter and quit sink
// below do the same.
void SetBell(std::function<void()> bell) { SetOrRestore(State().bell, std::move(bell), Seams{}.bell); }
void SetMessagePresenter(std::function<void(const std::string& text)> presenter)
{
    SetOrRestore(State().presenter, std::move(presenter), Seams{}.presenter);
}
void SetQuitSink(std::function<void(int32_t code)> sink)
{
    SetOrRestore(State().quitSink, std::move(sink), Seams{}.quitSink);
}
void SetExecutablePath(std::string path) { State().executablePath = std::move(path); }
void SetSpellingDictionaries(std::string folder, std::string locale)
{
    State().dictionaryFolder = std::move(folder);
    State().dictionaryLocale = std::move(locale);
}

// Assigns a freshly built Seams, bringing back every default, including the empty clock, watch and
// strings.
void Reset() { State() = Seams{}; }

const std::function<int32_t()>& Clock() { return State().clock; }
const std::function<int32_t(int32_t)>& ClockWatch() { return State().clockWatch; }
const std::function<void()>& Bell() { return State().bell; }
const std::function<void(const std::string&)>& MessagePresenter() { return State().presenter; }
const std::function<void(int32_t)>& QuitSink() { return State().quitSink; }
const std::string& ExecutablePath() { return State().executablePath; }
const std::string& DictionaryFolder() { return State().dictionaryFolder; }
const std::string& DictionaryLocale() { return State().dictionaryLocale; }

}  // namespace platform::seams
