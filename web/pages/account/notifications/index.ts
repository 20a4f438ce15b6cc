// The notification switches: SMS, e-mail and push.
export { NotificationsSection } from "./NotificationsSection";
export { useNotificationPrefs } from "./useNotificationPrefs";
