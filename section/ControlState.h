#pragma once

#include "platform/Real.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <string>

// The settings that the section editor's rules make on its controls, keyed by control name. A rule
// routine writes in order, so a later setting replaces an earlier one; the window applies the final
// state to the controls named and leaves every other control as it is.
class ControlState {
public:
    enum class Colour { InfoBackground, ButtonFace, Yellow };

    void Enable(std::initializer_list<const char*> names) { Set(enabled_, names, true); }
    void Disable(std::initializer_list<const char*> names) { Set(enabled_, names, false); }
    void Show(std::initializer_list<const char*> names) { Set(visible_, names, true); }
    void Hide(std::initializer_list<const char*> names) { Set(visible_, names, false); }
    void SetEnabled(const char* name, bool enabled) { enabled_[name] = enabled; }
    void SetVisible(const char* name, bool visible) { visible_[name] = visible; }
    void SetCaption(const char* name, std::string caption) { captions_[name] = std::move(caption); }
    void SetHint(const char* name, std::string hint) { hints_[name] = std::move(hint); }
    void SetShowHint(const char* name, bool show) { showHints_[name] = show; }
    void SetColour(const char* name, Colour colour) { colours_[name] = colour; }
    void SetItem(const char* name, int item) { items_[name] = item; }
    void SetValue(const char* name, Real value) { values_[name] = value; }

    std::optional<bool> Enabled(const std::string& name) const { return Find(enabled_, name); }
    std::optional<bool> Visible(const std::string& name) const { return Find(visible_, name); }
    std::optional<std::string> Caption(const std::string& name) const { return Find(captions_, name); }
    std::optional<std::string> Hint(const std::string& name) const { return Find(hints_, name); }
    std::optional<bool> ShowHint(const std::string& name) const { return Find(showHints_, name); }
    std::optional<Colour> ColourOf(const std::string& name) const { return Find(colours_, name); }
    std::optional<int> Item(const std::string& name) const { return Find(items_, name); }
    std::optional<Real> Value(const std::string& name) const { return Find(values_, name); }

    const std::map<std::string, bool>& EnabledStates() const { return enabled_; }
    const std::map<std::string, bool>& VisibleStates() const { return visible_; }
    const std::map<std::string, std::string>& Captions() const { return captions_; }
    const std::map<std::string, std::string>& Hints() const { return hints_; }
    const std::map<std::string, bool>& HintDisplay() const { return showHints_; }
    const std::map<std::string, Colour>& Colours() const { return colours_; }
    const std::map<std::string, int>& Items() const { return items_; }
    const std::map<std::string, Real>& Values() const { return values_; }

private:
    template <typename T>
    static void Set(std::map<std::string, T>& map, std::initializer_list<const char*> names, const T& value)
    {
        for (const char* name : names)
            map[name] = value;
    }
    template <typename T>
    static std::optional<T> Find(const std::map<std::string, T>& map, const std::string& name)
    {
        auto it = map.find(name);
        return it == map.end() ? std::nullopt : std::optional<T>(it->second);
    }

    std::map<std::string, bool> enabled_;
    std::map<std::string, bool> visible_;
    std::map<std::string, std::string> captions_;
    std::map<std::string, std::string> hints_;
    std::map<std::string, bool> showHints_;
    std::map<std::string, Colour> colours_;
    std::map<std::string, int> items_;
    std::map<std::string, Real> values_;
};
