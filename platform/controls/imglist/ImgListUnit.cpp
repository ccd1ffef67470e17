/*
 * Registers the TImageList class so that form files can create it by name.
 */
#include "platform/controls/imglist/ImgListUnit.h"

#include "platform/classes/ClassRegistry.h"
#include "platform/controls/imglist/ImageList.h"

void InitializeImgList() { RegisterClasses({TImageList::StaticClass()}); }
