/*
 * Flies objects about on pooled drones. A request puts a free drone's carrier where the client is,
 * sets the two flight callbacks and starts the flight. When the clip starts, PickUp swaps the
 * carrier into the client's place; when it ends, DropOff swaps the client back, returns the drone
 * to the pool, and the arrival callback runs. The map of awaited drones decides which drone may
 * pick a client up if requests overlap.
 */
#include "game/widgets/transport/drone_dispatcher.h"

#include <fmt/core.h>

#include "engine/core/container.h"
#include "engine/scene/instantiate.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(DroneDispatcher);
void DroneDispatcher::Describe(Type<DroneDispatcher>& type) {
  type.Base<OVBehaviour>()
      .Inject(&DroneDispatcher::container)
      .Field("droneTemplate", &DroneDispatcher::droneTemplate)
      .Field("initialSize", &DroneDispatcher::initialSize);
}

void DroneDispatcher::CreateDrone() {
  Drone& drone = Instantiate(*container, *droneTemplate, Owner());
  drone.Owner().SetName(fmt::format("Drone #{}", carriers.size()));
  drone.Owner().SetActive(false);
  carriers.emplace_back(&drone.Container());
  drones.emplace_back(&drone);
}

Drone& DroneDispatcher::GetAvailableDrone() {
  if (drones.empty()) CreateDrone();
  Drone& drone = *drones.front();
  drones.pop_front();
  drone.Owner().SetActive(true);
  return drone;
}

void DroneDispatcher::HandleStarted() {
  while (std::ssize(drones) < initialSize) CreateDrone();
  eventService->AddListener<TransportObjectEvent>(this, &DroneDispatcher::OnTransportObject);
}

void DroneDispatcher::OnTransportObject(TransportObjectEvent& event) {
  const Handle<SceneObject> client = event.client;
  const Callback<> arrivalCallback = std::exchange(event.arrivalCallback, nullptr);
  // A client that is being carried has local scale 1 on its carrier, so its scale relative to the
  // real parent is the carrier's.
  const Vec3 scale = PlaceHolderOf(*client).LocalScale();

  const Handle<Drone> drone = &GetAvailableDrone();
  drone->Container().SetPosition(client->Position());
  drone->Container().SetRotation(client->Rotation());
  drone->Container().SetLocalScale(scale);
  awaited[client.Get()] = drone;
  drone->SetStartFlightCallback({this, [this, drone, client] {
                                   // A later request for the same client has overwritten the entry
                                   // by then. The drone passed over flies empty, but its end
                                   // callback still runs, and with it that request's
                                   // arrivalCallback.
                                   const auto entry = awaited.find(client.Get());
                                   if (entry == awaited.end() || entry->second != drone) return;
                                   awaited.erase(entry);
                                   PickUp(drone->Container(), *client);
                                 }});
  drone->SetEndFlightCallback({this, [this, drone, client, arrivalCallback] {
                                 DropOff(*drone, client);
                                 arrivalCallback();
                               }});
  drone->StartFlight(event.position, event.rotation, event.scale, event.trigger, event.block);
}

void DroneDispatcher::PickUp(SceneObject& carrier, SceneObject& client) const {
  const SceneObject& placeHolder = PlaceHolderOf(client);
  // Read before anything is re-parented and applied last, when a client that stood there itself
  // has left: one at index 2 is replaced by a carrier at index 2. An earlier carrier stays among
  // the siblings until its own flight ends.
  const int index = placeHolder.SiblingIndex();
  carrier.SetParent(placeHolder.Parent());
  carrier.SetLocalScale(Vec3(1));
  client.SetParent(&carrier);
  // Squarely on the carrier: an earlier flight may have moved it since the request, and it would land that much off.
  client.SetLocalPosition(Vec3(0));
  client.SetLocalRotation(kNoRotation);
  client.SetLocalScale(Vec3(1));
  carrier.SetSiblingIndex(index);
}

void DroneDispatcher::DropOff(Drone& drone, const Handle<SceneObject>& client) {
  SceneObject& carrier = drone.Container();
  if (client && client->Parent() == &carrier) {
    client->SetParent(carrier.Parent());
    // Uses the carrier's index while the carrier is still there. Once that goes back to the
    // dispatcher, the client fills the gap, even if siblings were reordered during the flight.
    client->SetSiblingIndex(carrier.SiblingIndex());
  }
  carrier.SetParent(&Owner());
  carrier.SetLocalScale(Vec3(1));
  drone.SetStartFlightCallback(nullptr);
  drone.SetEndFlightCallback(nullptr);
  drone.Owner().SetActive(false);
  drones.emplace_back(&drone);
}

SceneObject& DroneDispatcher::PlaceHolderOf(SceneObject& client) const {
  const bool carried = std::ranges::any_of(carriers, [&](const auto& carrier) { return carrier == client.Parent(); });
  return carried ? *client.Parent() : client;
}

}  // namespace Orvane::Solitaire
