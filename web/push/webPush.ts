// Web push: the browser's push subscription registered with the maker's server, which then notifies
// this browser of replies that arrive while the page is hidden.
import { apiAnswer, jsonRequest, type ApiAnswer } from "../api";
import { base64UrlToBytes } from "../encoding";
import { applicationServerKey } from "./applicationServerKey";
import { reportFailure } from "../logging";

const serviceWorkerPath = "/sw.js";

/** Some embedded web views have no service workers; there no push path runs. */
export function pushSupported(): boolean {
  return (
    typeof window !== "undefined" &&
    "Notification" in window &&
    "PushManager" in window &&
    typeof navigator !== "undefined" &&
    "serviceWorker" in navigator
  );
}

function postJson(path: string, body: unknown): Promise<ApiAnswer> {
  return apiAnswer(path, jsonRequest("POST", body));
}

async function subscribeRegistration(): Promise<PushSubscription> {
  const registration = await navigator.serviceWorker.ready;
  return registration.pushManager.subscribe({
    userVisibleOnly: true,
    applicationServerKey: base64UrlToBytes(applicationServerKey),
  });
}

/** The page's notification permission: "default", "granted" or "denied"; "denied" without push. */
export function pushPermission(): NotificationPermission {
  return pushSupported() ? Notification.permission : "denied";
}

/** Whether this browser holds a push subscription; false when push is missing or the check fails. */
export async function hasPushSubscription(): Promise<boolean> {
  if (!pushSupported()) return false;
  try {
    const registration = await navigator.serviceWorker.ready;
    return (await registration.pushManager.getSubscription()) !== null;
  } catch (error) {
    reportFailure("webPush: hasPushSubscription", error);
    return false;
  }
}

/** Asks for permission and subscribes; true when the server took the subscription. */
export async function subscribePush(): Promise<boolean> {
  if (!pushSupported()) return false;
  try {
    if ((await Notification.requestPermission()) !== "granted") return false;
    const subscription = await subscribeRegistration();
    return (await postJson("/api/push/subscribe", { subscription: subscription.toJSON() })).ok;
  } catch (error) {
    reportFailure("webPush: subscribePush", error);
    return false;
  }
}

/** True when there was no subscription, or it was dropped and reported (the answer is not read). */
export async function unsubscribePush(): Promise<boolean> {
  if (!pushSupported()) return true;
  try {
    const registration = await navigator.serviceWorker.ready;
    const subscription = await registration.pushManager.getSubscription();
    if (!subscription) return true;
    const { endpoint } = subscription;
    await subscription.unsubscribe();
    await postJson("/api/push/unsubscribe", { endpoint });
    return true;
  } catch (error) {
    reportFailure("webPush: unsubscribePush", error);
    return false;
  }
}

/**
 * At the talk screen's start: registers the service worker and, where notifications were granted
 * before, subscribes again. Never asks for permission; failures are ignored.
 */
export async function registerPushAtStart(isSignedIn: boolean): Promise<void> {
  if (typeof navigator === "undefined" || !("serviceWorker" in navigator)) return;
  try {
    await navigator.serviceWorker.register(serviceWorkerPath);
    if (!pushSupported() || Notification.permission !== "granted") return;
    const subscription = await subscribeRegistration();
    await postJson("/api/push/subscribe", { subscription: subscription.toJSON(), userId: isSignedIn ? "me" : null });
  } catch (error) {
    reportFailure("webPush: registerPushAtStart", error);
    // Push stays off until the next start.
  }
}

/** After a reply while the page is hidden: asks the server to push the short reply to this browser. */
export async function notifyReplyWhileHidden(shortReply: string): Promise<void> {
  if (typeof document === "undefined" || document.visibilityState !== "hidden") return;
  if (typeof navigator === "undefined" || !("serviceWorker" in navigator)) return;
  try {
    const subscription = await (await navigator.serviceWorker.ready).pushManager.getSubscription();
    if (subscription) await postJson("/api/push/notify", { body: shortReply, endpoint: subscription.endpoint });
  } catch (error) {
    reportFailure("webPush: notifyReplyWhileHidden", error);
    // A missed notification is not worth a message.
  }
}
