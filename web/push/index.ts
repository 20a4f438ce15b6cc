// What the rest of the front end may use of web push.
export { notifyReplyWhileHidden, pushSupported, registerPushAtStart, subscribePush, unsubscribePush } from "./webPush";
