#pragma once

#include <functional>

namespace vz::ui {

// A window made the first time it is used rather than at start-up: the main window paints
// sooner, and a window the user never opens is never built. Once made, it is kept (and keeps
// its controls' state) for the rest of the run, as if it had been made at start.
template<typename T>
class OnFirstUse
{
public:
    OnFirstUse &operator=(std::function<T *()> make)
    {
        m_make = std::move(make);
        return *this;
    }

    T *get() const
    {
        if (!m_object && m_make)
            m_object = m_make();
        return m_object;
    }
    T *operator->() const { return get(); }
    // The window if it was made already; nullptr rather than make it.
    T *made() const { return m_object; }
    operator T *() const { return get(); }

private:
    std::function<T *()> m_make;
    mutable T *m_object = nullptr;
};

} // namespace vz::ui
