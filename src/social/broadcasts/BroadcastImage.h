/*
 * Lends its node to the video connection as the drawing surface, and switches that node with each
 * status before passing the status on. Disconnect hides the node itself, because leaving a channel
 * drops the callbacks without calling them.
 */
#pragma once

#include "social/broadcasts/BroadcastDataManager.h"

/// Where a broadcast's video is drawn. It shows only while there is some.
class BroadcastImage : public Component {
public:
    void Connect(const BroadcastsDataModel& data, BroadcastDataManager::StatusCallback statusCallback,
                 BroadcastDataManager::MessageCallback messageCallback) {
        // The node is captured by copy, so the handler doesn't go through this component.
        const auto onStatus = [image = broadcastTexture, statusCallback](bool status) {
            image.SetActive(status);
            Call(statusCallback, status);
        };
        BroadcastDataManager::Instance()->ConnectToBroadcast(data, broadcastTexture, onStatus, messageCallback);
    }

    void Disconnect() {
        BroadcastDataManager::Instance()->DisconnectFromBroadcast();
        broadcastTexture.SetActive(false);
    }

private:
    Node broadcastTexture{this, "broadcastTexture"};
};
