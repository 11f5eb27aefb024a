#include "process.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char **environ;

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

namespace {

bool isSetting(const char *entry, const std::string &name)
{
    return std::strncmp(entry, name.c_str(), name.size()) == 0 && entry[name.size()] == '=';
}

std::string nameOf(const std::string &setting)
{
    return setting.substr(0, setting.find('='));
}

// Starts the program with its output going to `output`, or nowhere when it is -1.
pid_t start(const std::vector<std::string> &command, const std::vector<std::string> &settings, int output)
{
    std::vector<std::string> environment;
    for (char **entry = environ; *entry; ++entry) {
        bool replaced = isSetting(*entry, "TAVOLA_QUIT_AFTER_FIRST_FRAME");
        for (const std::string &setting : settings)
            replaced = replaced || isSetting(*entry, nameOf(setting));
        if (!replaced)
            environment.emplace_back(*entry);
    }
    environment.insert(environment.end(), settings.begin(), settings.end());

    std::vector<char *> arguments;
    for (const std::string &argument : command)
        arguments.push_back(const_cast<char *>(argument.c_str()));
    arguments.push_back(nullptr);
    std::vector<char *> variables;
    for (std::string &variable : environment)
        variables.push_back(variable.data());
    variables.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (output < 0)
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failure
        = posix_spawnp(&pid, arguments[0], &actions, nullptr, arguments.data(), variables.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        throw std::runtime_error("cannot start " + command[0] + ": " + std::strerror(failure));
    return pid;
}

} // namespace

pid_t launch(const std::vector<std::string> &command, const std::vector<std::string> &settings)
{
    return start(command, settings, -1);
}

std::string outputOf(const std::vector<std::string> &command, const std::vector<std::string> &settings)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    pid_t pid = 0;
    try {
        pid = start(command, settings, ends[1]);
    } catch (...) {
        close(ends[0]);
        close(ends[1]);
        throw;
    }
    close(ends[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        output.append(buffer, static_cast<std::size_t>(got));
    }
    close(ends[0]);
    const int status = waitForEnd(pid);
    if (status != 0)
        throw std::runtime_error(command[0] + " ended with status " + std::to_string(status));
    return output;
}

namespace {

int statusFrom(int raw)
{
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

} // namespace

bool hasEnded(pid_t pid, int &status)
{
    int raw = 0;
    if (waitpid(pid, &raw, WNOHANG) != pid)
        return false;
    status = statusFrom(raw);
    return true;
}

int waitForEnd(pid_t pid)
{
    int raw = 0;
    while (waitpid(pid, &raw, 0) < 0 && errno == EINTR) { }
    return statusFrom(raw);
}

void stop(pid_t pid)
{
    kill(pid, SIGKILL);
    waitForEnd(pid);
}

namespace {

// A "Name:   1234 kB" line of /proc/PID/smaps_rollup.
double mebibytes(const std::string &text, const std::string &field)
{
    const std::size_t at = text.find('\n' + field + ':');
    if (at == std::string::npos)
        throw std::runtime_error("no " + field + " in smaps_rollup");
    return std::stod(text.substr(at + field.size() + 2)) / 1024.0;
}

std::string contentsOf(const std::string &path)
{
    std::ifstream file(path);
    std::stringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

long fieldOf(const std::string &status, const std::string &field)
{
    const std::size_t at = status.find('\n' + field + ':');
    return at == std::string::npos ? 0 : std::stol(status.substr(at + field.size() + 2));
}

} // namespace

Memory memoryOf(pid_t pid)
{
    const std::string proc = "/proc/" + std::to_string(pid);
    const std::string rollup = '\n' + contentsOf(proc + "/smaps_rollup");
    Memory memory {mebibytes(rollup, "Rss"), mebibytes(rollup, "Private_Dirty")};
    const std::string program = std::filesystem::read_symlink(proc + "/exe").string();
    std::istringstream smaps(contentsOf(proc + "/smaps"));
    double *where = &memory.otherKiB;
    for (std::string line; std::getline(smaps, line);) {
        if (line.starts_with("Private_Dirty:")) {
            *where += std::stod(line.substr(14));
            continue;
        }
        // A mapping's first line: its addresses, permissions, offset, device, inode
        // and name, if it has one.
        std::istringstream fields(line);
        std::string addresses, permissions, offset, device, inode, name;
        if (!(fields >> addresses >> permissions >> offset >> device >> inode)
            || addresses.find('-') == std::string::npos || line.find(':') < addresses.size())
            continue;
        fields >> name;
        where = name.empty()   ? &memory.anonymousKiB
            : name == "[heap]" ? &memory.heapKiB
            : name == program  ? &memory.programKiB
            : name[0] == '/'   ? &memory.librariesKiB
                               : &memory.otherKiB;
    }
    return memory;
}

std::vector<ThreadActivity> activityOf(pid_t pid)
{
    std::vector<ThreadActivity> threads;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *directory = opendir(tasks.c_str());
    if (!directory)
        throw std::runtime_error("cannot read " + tasks);
    while (const dirent *entry = readdir(directory)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string task = tasks + '/' + entry->d_name;
        ThreadActivity thread;
        thread.tid = std::stoi(entry->d_name);
        // The name in /proc/PID/task/TID/stat sits in parentheses and may hold
        // blanks; the fields after it are counted from its closing parenthesis.
        const std::string stat = contentsOf(task + "/stat");
        const std::size_t open = stat.find('(');
        const std::size_t close = stat.rfind(')');
        thread.name = stat.substr(open + 1, close - open - 1);
        std::istringstream fields(stat.substr(close + 2));
        std::string field;
        for (int number = 3; number <= 15 && fields >> field; ++number)
            if (number == 14 || number == 15)
                thread.cpuTicks += std::stol(field);
        const std::string status = contentsOf(task + "/status");
        thread.switches
            = fieldOf(status, "voluntary_ctxt_switches") + fieldOf(status, "nonvoluntary_ctxt_switches");
        threads.push_back(thread);
    }
    closedir(directory);
    return threads;
}

double millisecondsPerTick()
{
    return 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}
