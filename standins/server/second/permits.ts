// The permit types the second backend takes applications for, with the fields each one requires.

export interface PermitType {
  id: string;
  name: string;
  required: string[];
  optional: string[];
}

export const kPermitTypes: PermitType[] = [
  {
    id: "business",
    name: "Business License",
    required: ["business_name", "business_type", "address", "start_date"],
    optional: [],
  },
  {
    id: "construction",
    name: "Construction Permit",
    required: ["project_address", "project_type", "estimated_cost", "description", "start_date"],
    optional: [],
  },
  {
    id: "health",
    name: "Health & Safety Permit",
    required: ["facility_name", "facility_type", "address"],
    optional: ["capacity"],
  },
  {
    id: "vehicle",
    name: "Vehicle / Transport Permit",
    required: ["vehicle_type", "registration"],
    optional: ["routes"],
  },
  {
    id: "import_export",
    name: "Import / Export License",
    required: ["company_name", "trade_type", "goods_category"],
    optional: ["countries"],
  },
];

// The share of required fields that hold more than blanks, as a whole percentage.
export function completenessScore(type: PermitType, form: Record<string, string>): number {
  const filled = type.required.filter((field) => (form[field] ?? "").trim() !== "").length;
  return Math.round((100 * filled) / type.required.length);
}

export interface IssuedPermit {
  number: string;
  revoked: boolean;
  issuedAt: string;
  expiresAt: string;
}

// The permits the registry knows of: one in force and one revoked; any other number is not a permit.
export const kIssuedPermits: readonly IssuedPermit[] = [
  { number: "BL-2026-00417", revoked: false, issuedAt: "2026-01-12T00:00:00.000Z", expiresAt: "2027-01-12T00:00:00.000Z" },
  { number: "CP-2025-00102", revoked: true, issuedAt: "2025-03-03T00:00:00.000Z", expiresAt: "2026-03-03T00:00:00.000Z" },
];
