// The permits page's calls to the second backend.
import { apiGet, apiPost } from "../../api";
import { applicationOf, applicationsOf, permitCheckOf, type PermitApplication, type PermitCheck } from "./permitApplication";
import { isRecord } from "../../decode";

export async function fetchApplications(signal?: AbortSignal): Promise<PermitApplication[]> {
  return applicationsOf(await apiGet<unknown>("/api/permits/applications", { signal }));
}

/** The application the server made, or null when it took the application without returning it. Rejects on a refusal. */
export async function applyForPermit(typeId: string, formData: Record<string, string>): Promise<PermitApplication | null> {
  const answer = await apiPost<unknown>("/api/permits/apply", { permit_type_id: typeId, form_data: formData });
  return isRecord(answer) ? applicationOf(answer.application) : null;
}

/** Rejects with an ApiError when the server refuses the check. */
export async function checkPermit(number: string): Promise<PermitCheck> {
  const asked = number.trim();
  return permitCheckOf(await apiGet<unknown>(`/api/permits/verify/${encodeURIComponent(asked)}`), asked);
}
