// Kept between requests for this area: notification preferences by user id.

export interface NotificationPrefs {
  sms_enabled: boolean;
  email_enabled: boolean;
}

export interface AccountState {
  notificationPrefs: Record<string, NotificationPrefs>;
}

export function emptyAccountState(): AccountState {
  return {
    notificationPrefs: {},
  };
}
