/*
 * Gives the base classes this world's chest timing and starts the chest once on arrival.
 */
#include "worlds/finale/ShuiChuanLeaveEnd.h"

namespace game {

void ShuiChuanLeaveEnd::Reflect(engine::TypeBuilder<ShuiChuanLeaveEnd>& t) { t.Method("StartLeave", &ShuiChuanLeaveEnd::StartLeave); }

const TreasureChestFinale::Timing& ShuiChuanLeaveEnd::GetTiming() const {
  static constexpr Timing t{7, 1, "treasure_click", 0.9f, 1, 0.833f, "3_jieshu"};
  return t;
}

void ShuiChuanLeaveEnd::OnArrive() {
  // The chest opens after 1 s, well before the 7 s idle timeout, so it does not jump first.
  if (FirstArrival()) StartChest(kOpenAfter);
}

ENGINE_REGISTER_COMPONENT(ShuiChuanLeaveEnd)

}  // namespace game
