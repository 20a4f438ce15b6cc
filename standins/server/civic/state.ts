// Kept between requests for this area: civic reports.

// A civic issue a user reported, filed under the country code the page sent.
export interface CivicReport {
  id: string;
  userId: string;
  country: string;
  state: string | null;
  city: string | null;
  category: string;
  subcategory: string | null;
  title: string;
  description: string;
  status: string;
  submittedAt: string;
}

export interface CivicState {
  civicReports: CivicReport[];
}

export function emptyCivicState(): CivicState {
  return {
    civicReports: [],
  };
}
