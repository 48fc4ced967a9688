// An environment variable set (or unset) for as long as the object lives,
// then given back the value it had, or unset again if it had none.
#pragma once
#include <cstdlib>
#include <optional>
#include <string>

class ScopedEnv {
public:
    // Unset when there is no `value`.
    ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
        if (const char* old = std::getenv(name_.c_str())) old_ = old;
        if (value) setenv(name_.c_str(), value->c_str(), 1);
        else unsetenv(name_.c_str());
    }
    ~ScopedEnv() {
        if (old_) setenv(name_.c_str(), old_->c_str(), 1);
        else unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    // The value it had before.
    const std::optional<std::string>& Old() const { return old_; }

private:
    std::string name_;
    std::optional<std::string> old_;
};

// The search path with `folder` looked in first.
inline std::string PathWithFirst(const std::string& folder) {
    const char* path = std::getenv("PATH");
    return folder + ":" + (path ? path : "");
}
