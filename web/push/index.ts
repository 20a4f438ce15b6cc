// What the rest of the front end may use of web push.
export {
  hasPushSubscription,
  notifyReplyWhileHidden,
  pushPermission,
  pushSupported,
  registerPushAtStart,
  subscribePush,
  unsubscribePush,
} from "./webPush";
