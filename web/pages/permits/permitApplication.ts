// A permit application as the server sends it, the stand-in one shown when the server takes an
// application without returning it, and the answer of a permit check.
import { textOf } from "../shared";
import type { PermitType } from "./permitTypes";
import { isRecord, type JsonRecord } from "../../decode";

export interface PermitApplication {
  id: string;
  permitNumber: string | null;
  status: string;
  completenessScore: number | null;
  submittedAt: string;
  issuedAt: string | null;
  permitTypeId: string;
  permitTypeName: string;
}

export interface PermitCheck {
  valid: boolean;
  revoked: boolean;
  permitNumber: string;
  issuedAt: string | null;
  expiresAt: string | null;
}

const textOrNull = (record: JsonRecord, key: string): string | null => textOf(record, key) || null;

export function applicationOf(value: unknown): PermitApplication | null {
  if (!isRecord(value)) return null;
  const id = typeof value.id === "number" ? String(value.id) : textOf(value, "id");
  if (id === "") return null;
  const score = value.ai_completeness_score;
  return {
    id,
    permitNumber: textOrNull(value, "permit_number"),
    status: textOf(value, "status"),
    completenessScore: typeof score === "number" && Number.isFinite(score) ? score : null,
    submittedAt: textOf(value, "submitted_at"),
    issuedAt: textOrNull(value, "issued_at"),
    permitTypeId: textOf(value, "permit_type_id"),
    permitTypeName: textOf(value, "permit_type_name"),
  };
}

/** The list of an answer: its `data`, else its `applications`. */
export function applicationsOf(answer: unknown): PermitApplication[] {
  if (!isRecord(answer)) return [];
  const list = Array.isArray(answer.data) ? answer.data : Array.isArray(answer.applications) ? answer.applications : [];
  return list.map(applicationOf).filter((application): application is PermitApplication => application !== null);
}

export function placeholderApplication(type: PermitType, now: Date): PermitApplication {
  return {
    id: String(now.getTime()),
    permitNumber: null,
    status: "submitted",
    completenessScore: null,
    submittedAt: now.toISOString(),
    issuedAt: null,
    permitTypeId: type.id,
    permitTypeName: type.name,
  };
}

export function permitCheckOf(value: unknown, asked: string): PermitCheck {
  const record = isRecord(value) ? value : {};
  return {
    valid: record.valid === true,
    revoked: record.revoked === true,
    permitNumber: textOf(record, "permit_number") || asked,
    issuedAt: textOrNull(record, "issued_at"),
    expiresAt: textOrNull(record, "expires_at"),
  };
}

export const knownStatuses: Readonly<Record<string, string>> = {
  draft: "bg-zinc-700/60 text-zinc-200",
  submitted: "bg-blue-500/20 text-blue-300",
  needs_correction: "bg-amber-500/20 text-amber-300",
  pending_review: "bg-blue-500/20 text-blue-300",
  under_review: "bg-violet-500/20 text-violet-300",
  inspection_required: "bg-orange-500/20 text-orange-300",
  approved: "bg-emerald-500/20 text-emerald-300",
  rejected: "bg-red-500/20 text-red-300",
  issued: "bg-violet-500/20 text-violet-300",
  revoked: "bg-red-500/20 text-red-300",
};
