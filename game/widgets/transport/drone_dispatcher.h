// Answers each TransportObjectEvent, from its first frame on, with a drone from its pool. For the length of the flight
// the drone's carrier takes the client's place in the hierarchy and the client is its child. A client that something
// else re-parents meanwhile, another flight included, stays where it was put.
#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "game/widgets/transport/drone.h"
#include "game/widgets/transport/transport_object_event.h"

namespace Orvane::Solitaire {

class DroneDispatcher : public Backend::OVBehaviour {
 public:
  static void Describe(Type<DroneDispatcher>& type);

  // Adds one to the pool.
  void CreateDrone();
  // Takes the one that has waited longest out of the pool, or a new one.
  Drone& GetAvailableDrone();

 protected:
  void HandleStarted() override;

 private:
  void OnTransportObject(TransportObjectEvent& event);
  void PickUp(SceneObject& carrier, SceneObject& client) const;
  void DropOff(Drone& drone, const Handle<SceneObject>& client);
  // What holds the client's place in the hierarchy: the carrier that it is on, or else the client itself.
  SceneObject& PlaceHolderOf(SceneObject& client) const;

  Handle<Container> container;
  Handle<Drone> droneTemplate;
  int initialSize = 0;
  // The free ones.
  std::deque<Handle<Drone>> drones;
  // Of all drones, in the order of creation.
  std::vector<Handle<SceneObject>> carriers;
  // The drone that each client waits for. Of several requests in one frame only the last picks it up.
  std::unordered_map<const SceneObject*, Handle<Drone>> awaited;
};

}  // namespace Orvane::Solitaire
