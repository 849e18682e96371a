#pragma once
/// Start-up modules of outside analytics and messaging services. This build links none of those services:
/// every manager here is inert (it connects to nothing, sends nothing, stores nothing), so that a module
/// list written for a build with the services still runs.

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "game/core/startup/init_module.h"

namespace game {

class AppsFlyerManager {
public:
    /// Does nothing: attribution is not part of this build.
    void Init(const std::string& developerKey, const std::string& appleID);
};

/// Sits on the start-up object; does nothing.
class FacebookManager : public engine::Behaviour {};

/// Each Init logs one line saying which build define would enable the service.
class FirebaseManager {
public:
    void Init();
};
class FirebaseDynamicLinks {
public:
    void Init();
};
class FirebaseMessages {
public:
    void Init();
};

class OneSignalManager {
public:
    OneSignalManager(std::string iOSID, std::string androidID)
        : iOSAppID(std::move(iOSID)), androidAppID(std::move(androidID)) {}
    /// The identifier this platform would use: the Android one.
    const std::string& GetAppID() const { return androidAppID; }

    std::string iOSAppID;
    std::string androidAppID;
};

class AppsFlyerInitModule : public InitModule {
public:
    AppsFlyerInitModule() : InitModule("AppsFlyer") {}
    std::string developerKey;
    std::string appleID;
    void CreateComponent(Initialiser& initialiser) override;

private:
    std::unique_ptr<AppsFlyerManager> manager_;
};

class FacebookInitModule : public InitModule {
public:
    FacebookInitModule() : InitModule("Facebook") {}
    std::string appID;
    void CreateComponent(Initialiser& initialiser) override;
};

class FirebaseInitModule : public InitModule {
public:
    FirebaseInitModule() : InitModule("Firebase") {}
    void CreateComponent(Initialiser& initialiser) override;

private:
    std::unique_ptr<FirebaseManager> manager_;
};

class FirebaseDynamicLinksInitModule : public InitModule {
public:
    FirebaseDynamicLinksInitModule() : InitModule("Firebase Dynamic Links") {}
    void CreateComponent(Initialiser& initialiser) override;

private:
    std::unique_ptr<FirebaseDynamicLinks> manager_;
};

class FirebaseMessagesInitModule : public InitModule {
public:
    FirebaseMessagesInitModule() : InitModule("Firebase Messages") {}
    void CreateComponent(Initialiser& initialiser) override;

private:
    std::unique_ptr<FirebaseMessages> manager_;
};

class OneSignalInitModule : public InitModule {
public:
    OneSignalInitModule() : InitModule("OneSignal") {}
    std::string iOSAppID;
    std::string androidAppID;
    void CreateComponent(Initialiser& initialiser) override;
    /// The manager made by CreateComponent, or nullptr before.
    const OneSignalManager* Manager() const { return manager_.get(); }

private:
    std::unique_ptr<OneSignalManager> manager_;
};

}  // namespace game
