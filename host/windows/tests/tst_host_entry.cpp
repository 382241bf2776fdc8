// The program's entry: its arguments in UTF-8, the window it opens, its exit codes and its console, seen
// from outside by starting dromik.exe (built on the stand-in engine) as a user, a command prompt or a
// debugger would.
#include "check.h"
#include "command_line.h"
#include "window_fixture.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Long enough for a slow machine; a run that takes longer is a failure, not a wait.
constexpr DWORD runLimitMs = 30000;

std::wstring besideThisProgram(const wchar_t *name)
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L'\\') + 1) + name;
}

// With 0 as its number, GetTempFileNameW picks a free name and creates the empty file, which keeps
// the name taken. The caller has to delete the file.
std::wstring temporaryFile(const wchar_t *prefix)
{
    wchar_t folder[MAX_PATH];
    wchar_t path[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    GetTempFileNameW(folder, prefix, 0, path);
    return path;
}

// Gives an empty text for a file that is empty or cannot be opened. Binary mode keeps the line
// ends as they were written.
std::string contentsOf(const std::wstring &path)
{
    std::ifstream file(path.c_str(), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> linesStarting(const std::string &text, const std::string &prefix)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0)
            lines.push_back(line);
    return lines;
}

std::string joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "|";
    return text;
}

// When the program cannot be started the defaults stand: not finished, exit code 0 and empty
// texts. An exit code of 0 therefore proves something only along with `finished` or the log.
struct Run {
    bool finished = false;
    DWORD exitCode = 0;
    std::string log;
    std::string standardError;
};

// Runs dromik.exe with `arguments` after its name: the stand-in engine logs to a file, the standard error
// goes to another; as a debugger when `debug`.
Run runProgram(const std::wstring &arguments, bool debug = false)
{
    const std::wstring logFile = temporaryFile(L"log");
    const std::wstring errorFile = temporaryFile(L"err");
    // Set in this process before the start: CreateProcessW gets no environment of its own, so the
    // child receives a copy of this one. The settings made by the tests reach the child in the
    // same way.
    StandinSetting log(L"DROMIK_STANDIN_LOG", logFile);

    // Two things let the child use the error file: this TRUE, which makes the handle inheritable,
    // and the TRUE passed to CreateProcessW, which lets handles be inherited.
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE errors = CreateFileW(errorFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      &inheritable, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = errors;
    startup.hStdError = errors;
    const std::wstring program = besideThisProgram(L"dromik.exe");
    // The arguments follow the closing quote directly, so a caller starts them with a space. The
    // string is not const because CreateProcessW may write into the command line it is given.
    std::wstring commandLine = L"\"" + program + L"\"" + arguments;
    PROCESS_INFORMATION process{};
    Run run;
    // A Windows program of the GUI kind gets no console by itself, whoever starts it.
    const DWORD flags = DETACHED_PROCESS | (debug ? DEBUG_ONLY_THIS_PROCESS : 0);
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, flags, nullptr, nullptr, &startup,
                        &process)) {
        CloseHandle(errors);
        return run;
    }
    // The child has its own copy of the handle by now, so this one is no longer needed.
    CloseHandle(errors);
    if (debug) {
        // A debugger's loop: every event let through, until the program exits.
        DEBUG_EVENT event{};
        // The limit applies to each wait for an event, not to the whole run. Events arrive only on
        // the thread that started the process, so this loop has to stay in the same function call
        // or thread.
        while (WaitForDebugEvent(&event, runLimitMs)) {
            const bool exited = event.dwDebugEventCode == EXIT_PROCESS_DEBUG_EVENT;
            // The system raises a breakpoint when a debugged process starts, and it must be
            // swallowed here. Other exceptions go back unhandled, so that the program's own
            // handlers get them as they would without a debugger.
            DWORD status = DBG_CONTINUE;
            if (event.dwDebugEventCode == EXCEPTION_DEBUG_EVENT
                && event.u.Exception.ExceptionRecord.ExceptionCode != EXCEPTION_BREAKPOINT)
                status = DBG_EXCEPTION_NOT_HANDLED;
            // The file handles that come with the load and creation events belong to the debugger
            // and would leak if left open.
            if (event.dwDebugEventCode == LOAD_DLL_DEBUG_EVENT && event.u.LoadDll.hFile)
                CloseHandle(event.u.LoadDll.hFile);
            if (event.dwDebugEventCode == CREATE_PROCESS_DEBUG_EVENT && event.u.CreateProcessInfo.hFile)
                CloseHandle(event.u.CreateProcessInfo.hFile);
            // The exit event has to be continued as well, hence the break after it: until then the
            // process does not finish ending and the wait below would run out.
            ContinueDebugEvent(event.dwProcessId, event.dwThreadId, status);
            if (exited)
                break;
        }
    }
    run.finished = WaitForSingleObject(process.hProcess, runLimitMs) == WAIT_OBJECT_0;
    // Killed so that it does not stay behind; `finished` remains false, which is what the tests
    // check.
    if (!run.finished)
        TerminateProcess(process.hProcess, 99);
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // Read only now, when the program has ended or been killed and writes no more.
    run.log = contentsOf(logFile);
    run.standardError = contentsOf(errorFile);
    DeleteFileW(logFile.c_str());
    DeleteFileW(errorFile.c_str());
    return run;
}

} // namespace

TEST(convertsTextToUtf8)
{
    const wchar_t loneSurrogate[] = {L'x', 0xD800, L'y', 0};
    const wchar_t pair[] = {0xD83D, 0xDE00, 0};
    // One unpaired surrogate empties the whole text: "x" and "y" around it are not kept. Null
    // counts as empty.
    const struct {
        const char *name;
        const wchar_t *text;
        std::string expected;
    } rows[] = {
        {"null", nullptr, ""},
        {"empty", L"", ""},
        {"ascii", L"a", "a"},
        {"two bytes", L"\u00e9", "\xC3\xA9"},
        {"surrogate pair", pair, "\xF0\x9F\x98\x80"},
        {"lone surrogate", loneSurrogate, ""},
    };
    for (const auto &row : rows) {
        check::Row name(row.name);
        CHECK_EQ(ToUtf8(row.text), row.expected);
    }
}

TEST(handsItsArgumentsToTheApplicationAndEndsWithZeroWhenClosed)
{
    // Nobody is there to close the window of a started program, so the run depends on this setting
    // to end within the limit.
    StandinSetting close(L"DROMIK_STANDIN_CLOSE_AFTER_FRAME", L"1");
    // Three arguments, the middle one a second half without its first. It converts to an empty
    // text but is still handed over, so "y" stays argument 2 and argc stays 3.
    const wchar_t loneSurrogate[] = {L' ', L'x', L' ', 0xDC00, L' ', L'y', 0};
    const struct {
        const char *name;
        std::wstring arguments;
        std::string argumentCount;
        std::vector<std::string> expected;
    } rows[] = {
        {"none", L"", "argc=0 argv=null", {}},
        {"a, empty and e acute",
         L" a \"\" \u00e9",
         "argc=3 argv=set",
         {"argument 0 [61]", "argument 1 []", "argument 2 [c3a9]"}},
        {"lone surrogate", loneSurrogate, "argc=3 argv=set", {"argument 0 [78]", "argument 1 []", "argument 2 [79]"}},
    };
    for (const auto &row : rows) {
        check::Row name(row.name);
        const Run run = runProgram(row.arguments);
        CHECK(run.finished);
        CHECK_EQ(run.exitCode, 0ul);
        CHECK_EQ(linesStarting(run.log, "engine ").size(), 1u);
        CHECK(run.log.find(row.argumentCount) != std::string::npos);
        CHECK_EQ(joined(linesStarting(run.log, "argument ")), joined(row.expected));
    }
}

TEST(opensItsWindowScaledAndShowsItAtTheFirstFrame)
{
    StandinSetting close(L"DROMIK_STANDIN_CLOSE_AFTER_FRAME", L"1");
    // The rectangle is left, top, right, bottom. At 144 DPI the scale is 1.5: the origin 10
    // becomes 15, 1280 by 720 becomes 1920 by 1080, and the far corner is 15 + 1920 = 1935 and 15
    // + 1080 = 1095.
    const struct {
        const wchar_t *dpi;
        const char *expected;
    } rows[] = {
        {L"96", "frame shown=1 title=dromik rect=10,10,1290,730"},
        {L"144", "frame shown=1 title=dromik rect=15,15,1935,1095"},
    };
    for (const auto &row : rows) {
        check::Row name(check::printable(std::wstring(row.dpi)));
        StandinSetting dpi(L"DROMIK_STANDIN_DPI", row.dpi);
        const Run run = runProgram(L"");
        CHECK_EQ(run.exitCode, 0ul);
        CHECK_EQ(joined(linesStarting(run.log, "frame ")), std::string(row.expected) + "|");
        // The engine went with the window, before the program ended.
        CHECK_EQ(linesStarting(run.log, "view controller destroyed").size(), 1u);
    }
}

TEST(startsTheEngineWithComAndAwareOfEachMonitorsDpi)
{
    StandinSetting close(L"DROMIK_STANDIN_CLOSE_AFTER_FRAME", L"1");
    const Run run = runProgram(L"");
    CHECK_EQ(run.exitCode, 0ul);
    // A single-threaded apartment, as the plug-ins' dialogs and printing need.
    CHECK_EQ(joined(linesStarting(run.log, "com ")), std::string("com sta|"));
    // Per monitor, version 2: else Windows stretches the window into a blur on a scaled monitor.
    CHECK_EQ(joined(linesStarting(run.log, "dpi ")), std::string("dpi awareness=PerMonitorV2|"));
}

TEST(endsWithOneWhenTheEngineCannotMakeItsView)
{
    StandinSetting fail(L"DROMIK_STANDIN_FAIL", L"view");
    const Run run = runProgram(L"");
    CHECK(run.finished);
    CHECK_EQ(run.exitCode, 1ul);
    // Compared as a beginning, with the newline looked for separately, so the check holds whether
    // the line ends in \n or \r\n.
    CHECK(run.standardError.rfind("Failed to create view controller.", 0) == 0);
    CHECK(run.standardError.find('\n') != std::string::npos);
    CHECK(linesStarting(run.log, "frame ").empty());
}

TEST(usesTheConsoleItWasStartedFromOrOpensOneUnderADebugger)
{
    StandinSetting fail(L"DROMIK_STANDIN_FAIL", L"view");
    // With the view failing, each run ends by itself with exit code 1 and has an error text to
    // write, which shows where the standard error went.
    const struct {
        const char *name;
        bool fromAConsole;
        bool underADebugger;
        const char *console;
        bool opensItsOwn;
    } rows[] = {
        {"from a command prompt", true, false, "console yes", false},
        {"from the desktop", false, false, "console no", false},
        {"under a debugger", false, true, "console yes", true},
    };
    for (const auto &row : rows) {
        check::Row name(row.name);
        // A process can have one console at most. Dropping the one this program may have been
        // started from keeps it out of the rows without a console and lets AllocConsole succeed in
        // the first.
        FreeConsole();
        if (row.fromAConsole)
            CHECK(AllocConsole());
        // The child starts detached, so it does not simply inherit the console made above;
        // "console yes" in the first row means that it attached itself.
        const Run run = runProgram(L"", row.underADebugger);
        FreeConsole();
        CHECK_EQ(run.exitCode, 1ul);
        CHECK_EQ(joined(linesStarting(run.log, "console ")), std::string(row.console) + "|");
        CHECK_EQ(linesStarting(run.log, "output streams resynchronised").size(), row.opensItsOwn ? 1u : 0u);
        // Its own console takes the standard error from the handle it was given.
        CHECK_EQ(run.standardError.find("Failed to create view controller.") == std::string::npos, row.opensItsOwn);
    }
}
