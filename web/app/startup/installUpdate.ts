// The update at start: a published update is downloaded and installed at once and runs from the next
// launch. The page never restarts the app.
import { resources, updater } from "../../native";
import { pageLog, reportDropped } from "../../logging";

export async function installUpdate(): Promise<void> {
  const update = await updater.check();
  if (update === null) return;
  pageLog.info(`[updater] ${update.version} available — downloading`);
  try {
    await updater.downloadAndInstall(update.rid);
  } finally {
    await resources.close(update.rid).catch(reportDropped("installUpdate: close"));
  }
  pageLog.info("[updater] installed — applies on next launch");
}
