#pragma once
// The rows of the menu lists, as the templates their pools and lists copy.

#include <memory>

#include "engine/core/scene_object.hpp"

namespace Korb::Pintara::views {

/// A pack of the bundles screen (984 x 220): "Name", "Description", "Progress" and "ProgressText"
/// when open, "Locked" (with "StarsLocked/StarAmount") when locked; a PackListItem on it.
std::shared_ptr<engine::SceneObject> MakePackRow();
/// A level of a pack's list (984 x 148): "Number", "Gift" and one of "Star", "Complete", "Locked",
/// "Play"; a LevelListItem on it.
std::shared_ptr<engine::SceneObject> MakeLevelRow();

}  // namespace Korb::Pintara::views
