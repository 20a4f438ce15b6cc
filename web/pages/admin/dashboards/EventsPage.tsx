// "/admin/events": the 200 most recent analytics events, reloaded every 10 seconds.
import { useTranslator } from "../../../i18n";
import { readEvents, relativeTime, shortId, eventNameClass, propertiesText } from "../records";
import { AdminTable } from "../AdminTable";
import { ListPage } from "../ListPage";
import { useAdminData } from "../useAdminData";

export function EventsPage() {
  const t = useTranslator("admin");
  const shared = useTranslator("adminShared");
  const events = useAdminData("/api/admin/events", readEvents);
  const now = Date.now();
  return (
    <ListPage
      title={t("events.title")}
      note={t("events.window")}
      load={events}
      reloadMs={10_000}
      empty={t("events.empty")}
      failed={t("events.failed")}
    >
      {(rows) => (
        <AdminTable
          columns={["time", "event", "session", "user", "properties"].map((key) => t(`events.columns.${key}`))}
          rows={rows.map((event, index) => ({
            key: `${event.id}-${index}`,
            cells: [
              relativeTime(event.createdAt, now, shared),
              <span className={eventNameClass(event.name)}>{event.name}</span>,
              <code className="text-xs text-zinc-400">{event.sessionId === null ? "-" : shortId(event.sessionId)}</code>,
              <code className="text-xs text-zinc-400">{event.userId === null ? t("events.anon") : shortId(event.userId)}</code>,
              <code className="text-xs text-zinc-500">{propertiesText(event.properties)}</code>,
            ],
          }))}
        />
      )}
    </ListPage>
  );
}
