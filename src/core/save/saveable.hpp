#pragma once
// An object whose state goes into the save file: one section under its save id, written whole
// whenever the save manager writes the file.

#include <string>

#include "core/save/json_text_writer.hpp"
#include "core/save/save_data.hpp"

namespace Korb {

class ISaveable {
 public:
  virtual ~ISaveable() = default;
  /// The key of this object's section; unique among the registered objects ("game", "sound_manager").
  [[nodiscard]] virtual std::string SaveId() const = 0;
  /// The section as it is now: a JSON object whose members keep their order.
  [[nodiscard]] virtual SaveData Save() const = 0;
  /// Writes the section into the file's text. The default writes Save(); an owner of a large
  /// section may write the same bytes straight from its own records instead.
  virtual void WriteSave(JsonTextWriter& out) const { out.Value(Save()); }
};

}  // namespace Korb
