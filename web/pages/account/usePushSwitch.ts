// "Push notifications": shown where the page can subscribe; on is an existing push subscription.
import { useEffect, useState } from "react";
import { getAccessToken, useClientHydrated } from "../../api";
import { hasPushSubscription, pushPermission, pushSupported, subscribePush, unsubscribePush } from "../../push";
import { reportDropped } from "../../logging";

export function usePushSwitch() {
  const isHydrated = useClientHydrated();
  const isShown = isHydrated && pushSupported();
  const [permission, setPermission] = useState<NotificationPermission>(() => (isShown ? pushPermission() : "default"));
  const [isOn, setOn] = useState(false);
  const [isBusy, setBusy] = useState(false);

  useEffect(() => {
    if (!isShown) return;
    const current = pushPermission();
    setPermission(current);
    if (current !== "granted") return;
    let isCurrent = true;
    hasPushSubscription()
      .then((subscribed) => isCurrent && setOn(subscribed))
      .catch(reportDropped("usePushSwitch: hasPushSubscription"));
    return () => {
      isCurrent = false;
    };
  }, [isShown]);

  const toggle = (next: boolean) => {
    const token = getAccessToken();
    if (token === null) return;
    setBusy(true);
    (next ? subscribePush(token) : unsubscribePush(token))
      .then((done) => setOn(done ? next : !next))
      .catch(reportDropped("usePushSwitch: toggle"))
      .finally(() => {
        setPermission(pushPermission());
        setBusy(false);
      });
  };

  return { isShown, isDenied: permission === "denied", isOn, isBusy, toggle };
}
