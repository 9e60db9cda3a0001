// The impact factors in the head of .LD1: written by the live loading, read back by the
// combination engines, for either code edition and for a girder of one span.
#include "engines/shared/vehicle_impact.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(VehicleImpact, RecordReadBackAsWritten) {
    const std::string title = " LD1,IMPORTANCE,LD2,KQI,QREN,LD3";
    VehicleImpact continuous;
    continuous.by_frequency = true, continuous.sagging = 1.3511f, continuous.hogging = 1.4487f;
    continuous.f1 = 7.973f, continuous.f2 = 13.848f, continuous.L = 16;
    VehicleImpact one_span = continuous;
    one_span.one_span = true, one_span.f1 = 5.779f, one_span.sagging = one_span.hogging = 1.2943f;
    VehicleImpact span;
    span.sagging = span.hogging = 1.1875f, span.L = 20;
    EXPECT_EQ(impact_record(title, continuous),
              title + "  汽车冲击系数 1+μ: 正弯矩、剪力 1.3511 (基频 f1=  7.973 Hz), 负弯矩 1.4487 (f2= 13.848 Hz), 跨径  16.00 M");
    EXPECT_EQ(impact_record(title, one_span),
              title + "  汽车冲击系数 1+μ: 正弯矩、剪力 1.2943 (简支梁基频 f1=  5.779 Hz), 负弯矩 1.2943, 跨径  16.00 M");
    EXPECT_EQ(impact_record(title, span), title + "  汽车冲击系数 1+μ= 1.1875 (跨径  20.00 M)");
    for (const VehicleImpact& i : {continuous, one_span, span}) {
        const VehicleImpact r = impact_of_record(impact_record(title, i));
        EXPECT_FLOAT_EQ(r.sagging, i.sagging);
        EXPECT_FLOAT_EQ(r.hogging, i.hogging);
    }
    // A title without factors (written before they were, or by hand): no impact to take off.
    const VehicleImpact none = impact_of_record(title);
    EXPECT_EQ(none.sagging, 1.0f);
    EXPECT_EQ(none.hogging, 1.0f);
}

}  // namespace
}  // namespace engine
