/*
 * Lights join the shared list when enabled and leave when disabled or destroyed.
 */
#include "engine/render/Light.h"

namespace engine {

Light::~Light() { registry_.Remove(registrySlot_); }
void Light::OnEnable() { registry_.Add(this, registrySlot_); }
void Light::OnDisable() { registry_.Remove(registrySlot_); }

}  // namespace engine
