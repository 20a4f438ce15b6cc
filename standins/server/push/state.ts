// Kept between requests for this area: push subscriptions and the notifications sent to them.

export interface PushSubscription {
  endpoint: string;
  keys: Record<string, string>;
  userId: string | null;
  subscribedAt: string;
}

export interface PushNotification {
  endpoint: string;
  body: string;
  receivedAt: string;
}

export interface PushState {
  pushSubscriptions: PushSubscription[];
  pushNotifications: PushNotification[];
}

export function emptyPushState(): PushState {
  return {
    pushSubscriptions: [],
    pushNotifications: [],
  };
}
