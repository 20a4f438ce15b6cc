// The root route's error element, and the report of the crash it stands in for.
import type { ErrorInfo } from "react";
import { useRouteError } from "react-router";
import { isRecord } from "../../decode";
import { pageLog } from "../../logging";
import { AppErrorScreen } from "./AppErrorScreen";

function messageOf(error: unknown): string {
  return isRecord(error) && typeof error.message === "string" ? error.message : "";
}

export function ErrorBoundary() {
  return <AppErrorScreen message={messageOf(useRouteError())} />;
}

/** The router's error report: a render failure comes with the stack of the component that threw. */
export function reportRenderCrash(error: unknown, info: { errorInfo?: ErrorInfo }): void {
  pageLog.error("[ErrorBoundary] render crash:", error, info.errorInfo?.componentStack ?? "");
}
