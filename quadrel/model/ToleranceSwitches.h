#pragma once

#include <array>

// The tolerance switches `cb_zRc(i)`: one check box per condition group, checked means the
// group's mark is "R" (it joins the overall tolerance). Indices 0-28 and 33-49 exist;
// 29-32 name no box, so reading them gives false and setting them does nothing.
class ToleranceSwitches
{
public:
    static constexpr int kCount = 50;

    static constexpr bool exists(int index)
    {
        return (index >= 0 && index <= 28) || (index >= 33 && index < kCount);
    }

    ToleranceSwitches() { checkAll(); }

    bool isChecked(int index) const { return exists(index) && m_checked[std::size_t(index)]; }
    void setChecked(int index, bool checked)
    {
        if (exists(index))
            m_checked[std::size_t(index)] = checked;
    }
    void checkRange(int first, int last)
    {
        for (int i = first; i <= last; ++i)
            setChecked(i, true);
    }
    void checkAll() { checkRange(0, kCount - 1); }

    friend bool operator==(const ToleranceSwitches&, const ToleranceSwitches&) = default;

private:
    std::array<bool, kCount> m_checked{};
};
