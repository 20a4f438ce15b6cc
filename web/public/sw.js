// The service worker for web push: shows the notification a push message carries and, on a click,
// brings the talk page forward (or opens it).
const talkPath = "/talk";
const icon = "/quvo-logo.svg";

function payloadOf(message) {
  if (!message) return {};
  try {
    const parsed = message.json();
    return parsed && typeof parsed === "object" ? parsed : {};
  } catch {
    return {};
  }
}

self.addEventListener("push", (event) => {
  const payload = payloadOf(event.data);
  event.waitUntil(
    self.registration.showNotification(typeof payload.title === "string" && payload.title ? payload.title : "Quvo", {
      body: typeof payload.body === "string" ? payload.body : "",
      icon,
      badge: icon,
      // One notification at a time: a new reply replaces the one before, and still alerts.
      tag: "quvo-response",
      renotify: true,
      data: { url: typeof payload.url === "string" && payload.url ? payload.url : talkPath },
    }),
  );
});

self.addEventListener("notificationclick", (event) => {
  event.notification.close();
  const url = (event.notification.data && event.notification.data.url) || talkPath;
  event.waitUntil(
    self.clients.matchAll({ type: "window", includeUncontrolled: true }).then((windows) => {
      const talk = windows.find((client) => client.url.includes(talkPath) && "focus" in client);
      return talk ? talk.focus() : self.clients.openWindow(url);
    }),
  );
});
