// The memory sync at page start and at each sign-in: pull the other devices' context, then push ours.
import { useEffect } from "react";
import { getAccessToken } from "../../api";
import { pullMemoryContext } from "./contextPull";
import { scheduleContextPush } from "./contextPush";
import { reportDropped } from "../../logging";

export function useMemorySync(isSignedIn: boolean): void {
  useEffect(() => {
    const token = isSignedIn ? getAccessToken() : null;
    // Both steps do nothing while the user has memory sync switched off.
    if (!token) return;
    pullMemoryContext(token)
      .then(() => scheduleContextPush())
      .catch(reportDropped("useMemorySync: pullMemoryContext"));
  }, [isSignedIn]);
}
