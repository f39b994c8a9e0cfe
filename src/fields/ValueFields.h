#pragma once

#include <array>
#include <cstddef>

class QObject;
class QWidget;

namespace huesnap {

class TEdit;
class TPanel;
struct ReadoutTexts;

namespace platform {
class Clipboard;
}

namespace fields {

// The ten value fields, in the order their texts are listed.
enum class Field { R, G, B, H, S, L, Html, Delphi, Cpp, VB };
inline constexpr std::size_t kFieldCount = 10;

// The ten read-only value fields, each in a lowered frame of its own, and which of them is
// current: the one the copy command copies.
class ValueFields {
public:
    // Builds the fields with their frames on `body`, at their designed places and with the
    // start colour's texts. No field is current yet.
    explicit ValueFields(QWidget* body);

    TEdit* field(Field f) const { return fields_[static_cast<std::size_t>(f)]; }
    TPanel* frame(Field f) const { return frames_[static_cast<std::size_t>(f)]; }
    // Every field, in Field order.
    const std::array<TEdit*, kFieldCount>& all() const { return fields_; }

    // Each field shows its text of the readout; an unchanged text is left alone.
    void show(const ReadoutTexts& texts);

    TEdit* current() const { return current_; }
    // `field`, when it is one of the ten, becomes current.
    void makeCurrent(QObject* field);
    // Copies the whole text of the current field, or of `field` when it is one of the ten.
    void copyCurrent(platform::Clipboard& clipboard) const;
    void copy(QObject* field, platform::Clipboard& clipboard) const;

private:
    TEdit* ownField(QObject* object) const;

    std::array<TEdit*, kFieldCount> fields_{};
    std::array<TPanel*, kFieldCount> frames_{};
    TEdit* current_ = nullptr;
};

}  // namespace fields
}  // namespace huesnap
