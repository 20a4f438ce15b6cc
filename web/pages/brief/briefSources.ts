// The brief's real sources: this host, the local store, the desktop commands and the server.
import { localStore } from "../../memory";
import { desktopContext } from "../../native";
import { isDesktopNativeHost } from "../../platform";
import { fetchTodayBrief, requestNewBrief } from "./briefApi";
import type { BriefSources } from "./loadBrief";

export function briefSources(): BriefSources {
  return {
    isDesktop: isDesktopNativeHost(),
    store: localStore,
    commands: {
      calendarEvents: () => desktopContext.getCalendarEvents(1),
      reminders: () => desktopContext.getReminders(),
      unreadMail: () => desktopContext.readEmail(10),
      battery: () => desktopContext.getBatteryStatus(),
    },
    server: { today: fetchTodayBrief, generate: requestNewBrief },
    now: () => new Date(),
  };
}
