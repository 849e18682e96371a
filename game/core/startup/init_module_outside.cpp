#include "game/core/startup/init_module_outside.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/core/startup/initialiser.h"

namespace game {

// The parameters stay in the signature so that AppsFlyerInitModule can pass its settings on
// unchanged.
void AppsFlyerManager::Init(const std::string& /*developerKey*/, const std::string& /*appleID*/) {}

void FirebaseManager::Init() {
    engine::GetLog().Info("[Firebase]: Define \"MODULE_FIREBASE\" disabled.");
}

void FirebaseDynamicLinks::Init() {
    engine::GetLog().Info(
        "[Firebase]: Define \"MODULE_FIREBASE_DYNAMIC_LINKS\" or \"MODULE_FIREBASE\" disabled.");
}

void FirebaseMessages::Init() {
    engine::GetLog().Info("[Firebase]: Define \"MODULE_FIREBASE_MESSAGES\" or \"MODULE_FIREBASE\" disabled.");
}

void AppsFlyerInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    manager_ = std::make_unique<AppsFlyerManager>();
    manager_->Init(developerKey, appleID);
}

void FacebookInitModule::CreateComponent(Initialiser& initialiser) {
    // This manager is a Behaviour, so the start-up object holds it and the module keeps no
    // pointer; appID is not passed on.
    initialiser.GetObject().AddComponent<FacebookManager>();
}

void FirebaseInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    manager_ = std::make_unique<FirebaseManager>();
    manager_->Init();
}

void FirebaseDynamicLinksInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    manager_ = std::make_unique<FirebaseDynamicLinks>();
    manager_->Init();
}

void FirebaseMessagesInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    manager_ = std::make_unique<FirebaseMessages>();
    manager_->Init();
}

void OneSignalInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    manager_ = std::make_unique<OneSignalManager>(iOSAppID, androidAppID);
}

}  // namespace game
