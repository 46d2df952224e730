#include "game/screens/trophy_agent.h"

namespace tolvarin::_TROPHY_AGENT {
namespace {

TrophyQueue g_queue;

}  // namespace

const TrophyQueue& GetNewQueue() { return g_queue; }
void SetNewQueue(const TrophyQueue& queue) { g_queue = queue; }
void ClearNew() { g_queue.count = 0; }

}  // namespace tolvarin::_TROPHY_AGENT
