// The health plugin ("plugin:healthkit|…") of the phone and tablet builds; the desktop shell refuses it.
import { invoke } from "./ipc";

/** The answer is a boolean or an object with `granted`, depending on the build. */
export function requestHealthAuthorization(types: readonly string[]): Promise<boolean | { granted?: unknown }> {
  return invoke<boolean | { granted?: unknown }>("plugin:healthkit|request_health_authorization", { types });
}

export interface HealthQuery {
  dataType: string;
  /** ISO 8601 times. */
  start: string;
  end: string;
}

/** The samples of one data type between two times, as the plugin sends them (decoded by the caller). */
export function queryHealthData(query: HealthQuery): Promise<unknown> {
  return invoke<unknown>("plugin:healthkit|query_health_data", { ...query });
}
