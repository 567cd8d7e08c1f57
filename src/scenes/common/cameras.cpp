/*
 * Builds a second viewpoint on a child object, hidden before its camera and listener go on so that
 * neither takes over during set-up.
 */
#include "scenes/common/cameras.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"

namespace lanista::scenes {

Object& AddCutAwayCamera(Object& parent, const Viewpoint& view, float fieldOfView) {
  Object& object = parent.AddChild();
  object.Hide();
  object.SetPosition(view.from);
  object.LookAt(view.at);
  Camera& camera = object.Add<Camera>();
  camera.fieldOfView = fieldOfView;
  camera.priority = 1;
  object.Add<AudioListener>();
  return object;
}

}  // namespace lanista::scenes
