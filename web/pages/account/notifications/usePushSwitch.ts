// "Push notifications": shown where the page can subscribe; on is an existing push subscription.
import { useState } from "react";
import { getAccessToken, useClientHydrated } from "../../../api";
import { hasPushSubscription, pushPermission, pushSupported, subscribePush, unsubscribePush } from "../../../push";
import { reportDropped } from "../../../logging";
import { loadedOr, useLoad } from "../../shared";

export function usePushSwitch() {
  const isHydrated = useClientHydrated();
  const isShown = isHydrated && pushSupported();
  const [isBusy, setBusy] = useState(false);
  // Without the permission there is no subscription to look for; the switch reads off.
  const { load, show } = useLoad(
    isShown && pushPermission() === "granted" ? () => hasPushSubscription() : null,
    [isShown],
    "usePushSwitch: hasPushSubscription",
  );
  const isOn = loadedOr(load, false);

  const toggle = (next: boolean) => {
    if (getAccessToken() === null) return;
    setBusy(true);
    (next ? subscribePush() : unsubscribePush())
      .then((done) => show(done ? next : !next))
      .catch(reportDropped("usePushSwitch: toggle"))
      // Asking may have changed the permission; the render after this reads it again.
      .finally(() => setBusy(false));
  };

  return { isShown, isDenied: isShown && pushPermission() === "denied", isOn, isBusy, toggle };
}
