/*
 * Publishes TActionList's Images and the OnExecute and OnUpdate events its actions consult first.
 */
#include "platform/controls/actions/ActionList.h"

#include "platform/controls/imglist/CustomImageList.h"

void TActionList::Publish(TPublisher<TActionList>& p) {
  p.Property("Images", &TActionList::Images, &TActionList::SetImages);
  p.Event("OnExecute", &TActionList::OnExecute);
  p.Event("OnUpdate", &TActionList::OnUpdate);
}
