// "/admin/users": every registered account, reloaded every 30 seconds.
import { formatNumber, useLocale, useTranslator } from "../../../i18n";
import { readUsers, relativeTime, shortId } from "../records";
import { AdminTable } from "../AdminTable";
import { ListPage } from "../ListPage";
import { useAdminData } from "../useAdminData";

export function UsersPage() {
  const t = useTranslator("admin");
  const shared = useTranslator("adminShared");
  const locale = useLocale();
  const users = useAdminData("/api/admin/users", readUsers);
  const now = Date.now();
  return (
    <ListPage title={t("users.title")} load={users} reloadMs={30_000} empty={t("users.empty")} failed={t("users.failed")}>
      {(rows) => (
        <AdminTable
          columns={["id", "email", "joined", "messages", "sessions", "lastSeen", "devices"].map((key) => t(`users.columns.${key}`))}
          rows={rows.map((user) => ({
            key: user.id,
            cells: [
              <code className="text-xs text-zinc-400">{shortId(user.id)}</code>,
              user.email ?? "-",
              relativeTime(user.createdAt, now, shared),
              formatNumber(user.messageCount, locale),
              formatNumber(user.sessionCount, locale),
              user.lastSeen === null ? t("users.never") : relativeTime(user.lastSeen, now, shared),
              formatNumber(user.deviceCount, locale),
            ],
          }))}
        />
      )}
    </ListPage>
  );
}
