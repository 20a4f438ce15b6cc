// "/admin/sessions": the last seven days' visits, reloaded every 30 seconds.
import { formatNumber, useLocale, useTranslator } from "../../../i18n";
import { readSessions, type SessionRow, relativeTime, shortId, spanText } from "../records";
import { AdminTable } from "../AdminTable";
import { ListPage } from "../ListPage";
import { useAdminData } from "../useAdminData";

const funnelBadgeClass = {
  cta: "bg-amber-500/15 text-amber-300",
  chatted: "bg-sky-500/15 text-sky-300",
  visited: "bg-white/10 text-zinc-400",
} as const;

function funnelStep(session: SessionRow): keyof typeof funnelBadgeClass {
  if (session.ctaClicked) return "cta";
  return session.chatStarted ? "chatted" : "visited";
}

export function SessionsPage() {
  const t = useTranslator("admin");
  const shared = useTranslator("adminShared");
  const locale = useLocale();
  const sessions = useAdminData("/api/admin/sessions", readSessions);
  const now = Date.now();
  return (
    <ListPage
      title={t("sessions.title")}
      note={t("sessions.window")}
      load={sessions}
      reloadMs={30_000}
      empty={t("sessions.empty")}
      failed={t("sessions.failed")}
    >
      {(rows) => (
        <AdminTable
          columns={["id", "firstSeen", "duration", "messages", "funnel", "identified"].map((key) => t(`sessions.columns.${key}`))}
          rows={rows.map((session) => {
            const step = funnelStep(session);
            return {
              key: session.sessionId,
              cells: [
                <code className="text-xs text-zinc-400">{shortId(session.sessionId)}</code>,
                relativeTime(session.firstSeen, now, shared),
                spanText(session.firstSeen, session.lastSeen, shared),
                formatNumber(session.messageCount, locale),
                <span className={`rounded-full px-2 py-0.5 text-xs ${funnelBadgeClass[step]}`}>{t(`sessions.funnel.${step}`)}</span>,
                <span
                  role="img"
                  aria-label={t(session.isIdentified ? "sessions.signedIn" : "sessions.anonymous")}
                  className={`inline-block size-2 rounded-full ${session.isIdentified ? "bg-emerald-400" : "bg-zinc-600"}`}
                />,
              ],
            };
          })}
        />
      )}
    </ListPage>
  );
}
