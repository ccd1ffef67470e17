#include "platform/controls/actions/ActionList.h"

void TActionList::Publish(TPublisher<TActionList>& p) {
  p.Property("Images", &TActionList::Images, &TActionList::SetImages);
}
