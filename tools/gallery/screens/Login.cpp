#include "backend/login/CasinoServer.h"
#include "tools/gallery/Gallery.h"

GALLERY_SCREEN(SimulatedSheet_SignIn) {
    CasinoServer::Instance()->Login("Google");
}
