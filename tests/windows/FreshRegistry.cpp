#include "platform/windows/Win32.h"
#include "support/Test.h"

namespace {

/// Gives every test an empty user's registry, and keeps the tests away from the real one.
class TFreshRegistry : public testing::EmptyTestEventListener {
    static constexpr wchar_t Path[] = L"Software\\Vantrelo Tests";

    void OnTestStart(const testing::TestInfo&) override {
        RegDeleteTreeW(HKEY_CURRENT_USER, Path);
        HKEY key = nullptr;
        RegCreateKeyW(HKEY_CURRENT_USER, Path, &key);
        RegOverridePredefKey(HKEY_CURRENT_USER, key);
        RegCloseKey(key);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegDeleteTreeW(HKEY_CURRENT_USER, Path);
    }
};

const bool Installed = (testing::UnitTest::GetInstance()->listeners().Append(new TFreshRegistry), true);

} // namespace
